// The page's folder as a class uses it, in headless chromium: two tabs on
// one browser's storage (one of them a copy of the page in another folder),
// a stale tab, and the files read from a third; a reload in the middle of
// data entry, then a replay; uploads over the open and over an idle file, a
// name the session cannot use; one click on Delete and typing on; 20 tabs
// closed right after Enter; leaving in the middle of a session; windows of
// 800x600, 1024x600 and 390x844; the closing reminders. The files are
// compared byte for byte with what tolvanex-play writes for the same keys.
//   node folder_test.mjs PAGE.html BUILD_DIR WORK_DIR
// With TOLVANEX_SCREENSHOTS=DIR the window sizes' screenshots stay in DIR.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { check, chooseUploads, clickAt, failures, kIdle, openPage, parseKeys, screenshotCanvas,
         typeKey, typeScript, withBrowser } from './chromium.mjs';
import { kToPlot, kToPlotSaved } from './sessions.mjs';

const [pageFile, buildDir, workDir] = process.argv.slice(2);
fs.rmSync(workDir, { recursive: true, force: true });
fs.mkdirSync(workDir, { recursive: true });
const url = pathToFileURL(path.resolve(pageFile)).href;
// a copy of the page in another folder: the same origin, so the same storage
fs.mkdirSync(path.join(workDir, 'copy'));
fs.copyFileSync(pageFile, path.join(workDir, 'copy', 'tolvanex.html'));
const copyUrl = pathToFileURL(path.join(workDir, 'copy', 'tolvanex.html')).href;
const screenshots = process.env.TOLVANEX_SCREENSHOTS || path.join(workDir, 'screens');
fs.mkdirSync(screenshots, { recursive: true });

const kStart = Date.now();
function step(name) {
    console.log(`- ${name} (${((Date.now() - kStart) / 1000).toFixed(1)} s)`);
}

// Data entry of single values, with the values typed so far.
const kEntry = 'K{Enter}{Enter} 1{Enter}{Enter} {Enter}';
const kFiveValues = kEntry + '9.5{Enter}10{Enter}10.5{Enter}11{Enter}9{Enter}';

// tolvanex-play in folder (made if needed): the screen at every key wait.
function play(script, folder) {
    fs.mkdirSync(folder, { recursive: true });
    const scriptFile = path.join(workDir, 'script.keys');
    fs.writeFileSync(scriptFile, script);
    let out;
    try {
        out = execFileSync(path.join(buildDir, 'tolvanex-play'), [scriptFile, folder], { encoding: 'utf8' });
    } catch (e) {
        out = e.stdout;
    }
    return out.split(/^--- /m).slice(1).filter((part) => part.startsWith('key wait'))
        .map((part) => part.slice(part.indexOf('\n') + 1));
}

// What the browser's storage holds, as any tab reads it.
async function stored(tab) {
    const files = await tab.evaluate(`(async () => {
        const out = {};
        for (const f of await tolvanex.storage.list()) {
            const bytes = await tolvanex.storage.read(f.name);
            let text = '';
            for (const b of bytes) text += String.fromCharCode(b);
            out[f.name] = btoa(text);
        }
        return out; })()`);
    return new Map(Object.entries(files).map(([name, text]) => [name, Buffer.from(text, 'base64')]));
}
function folderFiles(folder) {
    return new Map(fs.readdirSync(folder).sort().map((name) => [name, fs.readFileSync(path.join(folder, name))]));
}
function sameFiles(have, want, when) {
    const names = (map) => [...map.keys()].sort().join(' ');
    check(names(have) === names(want), `${when}: the storage holds ${names(have)}, tolvanex-play wrote ${names(want)}`);
    for (const [name, bytes] of want)
        if (have.has(name)) check(have.get(name).equals(bytes), `${when}: ${name} differs`);
}

// One session in the page and in tolvanex-play: type(tab, keys) types the
// keys and checks each key wait's text against tolvanex-play playing the
// session's keys so far in a copy of folder as it was when the session
// began; folder then holds tolvanex-play's files.
function session(folder) {
    fs.mkdirSync(folder, { recursive: true });
    const base = `${folder}.base${Date.now()}`;
    fs.cpSync(folder, base, { recursive: true });
    let script = '';
    return {
        async type(tab, keys, name = keys) {
            const typed = parseKeys(script).length;
            script += keys;
            const scratch = `${base}.play`;
            fs.rmSync(scratch, { recursive: true, force: true });
            fs.cpSync(base, scratch, { recursive: true });
            const expected = play(script, scratch);
            fs.cpSync(scratch, folder, { recursive: true });
            const events = parseKeys(keys);
            for (let i = 0; i < events.length; ++i) {
                await typeKey(tab, events[i]);
                const text = await tab.evaluate('tolvanex.screenText()');
                // after X the page shows its own reminders, tolvanex-play none
                if (typed + i + 1 >= expected.length) break;
                if (text !== expected[typed + i + 1]) {
                    check(false, `${name}: the screen after key ${typed + i + 1} differs:\npage:\n${text}\n` +
                          `tolvanex-play:\n${expected[typed + i + 1]}`);
                    return;
                }
            }
        },
    };
}

const holderNote = `!document.getElementById('holder-note').hidden`;
const holderText = `document.getElementById('holder-text').textContent`;
const panelNotice = `document.getElementById('panel-notice').textContent`;

async function upload(tab, name, bytes) {
    const file = path.join(workDir, 'uploads', name);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, bytes);
    const before = await tab.evaluate(panelNotice);
    await chooseUploads(tab, [file]);
    await tab.waitFor(`${panelNotice} !== ${JSON.stringify(before)}`, `the panel's word on ${name}`);
    return tab.evaluate(panelNotice);
}
// A user's click on a button of the page.
async function click(tab, selector) {
    await tab.waitFor(`document.querySelector(${JSON.stringify(selector)})`, selector);
    if (!(await clickAt(tab, selector))) throw new Error(`no ${selector} to click`);
}
async function noticeButton(tab, label) {
    const find = `[...document.querySelectorAll('#panel-notice button')]
        .findIndex((b) => b.textContent === ${JSON.stringify(label)})`;
    await tab.waitFor(`${find} >= 0`, `the panel's ${label}`);
    await click(tab, `#panel-notice button[data-notice="${await tab.evaluate(find)}"]`);
}

// --- two tabs, a stale tab, a third ---------------------------------------------
await withBrowser({}, async (browser) => {
    step('two tabs on one storage');
    const native = path.join(workDir, 'tabs');
    const tabA = browser.tab;
    await openPage(tabA, url);
    const a = session(native);
    await a.type(tabA, kToPlot, 'A\'s session');
    // at a plot the text copy holds its text and announces its title
    check((await tabA.evaluate('tolvanex.news()')).startsWith('Plot: Probability Plot of Cumulative Frequencies'),
          `the plot's announcement: ${await tabA.evaluate('tolvanex.news()')}`);
    check((await tabA.evaluate('tolvanex.copyText()')).includes('Probability'), 'the plot in the text copy');
    await a.type(tabA, kToPlotSaved.slice(kToPlot.length), 'A\'s session');

    // B, a copy of the page elsewhere, finds A running: it is told so and takes no key
    const tabB = await browser.openTab(copyUrl);
    await tabB.waitFor(holderNote, 'the note that another tab holds the files');
    check((await tabB.evaluate(holderText)).includes('open in another tab'), 'B is told why it waits');
    await tabB.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'K', text: 'K', windowsVirtualKeyCode: 75 });
    check(await tabB.evaluate('tolvanex.stats.keysTaken') === 0, 'B took a key before taking over');
    await a.type(tabA, ' ', 'A after B opened');   // A still takes keys

    // B takes over: A stores everything, stops and says why
    await click(tabB, '#take-over');
    await tabB.waitFor(`${kIdle} && tolvanex.holds()`, 'B holding the files');
    await tabA.waitFor(holderNote, 'A saying it has stopped');
    check((await tabA.evaluate(holderText)).includes('another tab took over'), 'A says why it stopped');
    sameFiles(await stored(tabB), folderFiles(native), 'when B took over');

    // A is stale now: its keys go nowhere, and it writes nothing
    const before = await stored(tabB);
    await tabA.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'x', text: 'x', windowsVirtualKeyCode: 88 });
    await new Promise((r) => setTimeout(r, 200));
    sameFiles(await stored(tabB), before, 'after a key in the stale tab');

    // B starts a session as a classmate would: K, Enter, Enter, Space
    await session(native).type(tabB, 'K{Enter}{Enter} ', 'B\'s session');

    // a third tab takes over from B and finds every file of both sessions
    const tabC = await browser.openTab(url);
    await tabC.waitFor(holderNote, 'the third tab waiting');
    await click(tabC, '#take-over');
    await tabC.waitFor(`${kIdle} && tolvanex.holds()`, 'the third tab holding the files');
    sameFiles(await stored(tabC), folderFiles(native), 'from the third tab');
    check(JSON.stringify((await tabC.evaluate('tolvanex.files()')).map((f) => f.name)) ===
          JSON.stringify([...folderFiles(native).keys()]), 'the third tab\'s panel lists every file');
    check(await tabB.evaluate('tolvanex.gone()') === 'asked', 'B stopped for the third tab');

    // the stale tab takes the files back: it starts again from them
    await click(tabA, '#take-over');
    await tabA.waitFor(`window.tolvanex && ${kIdle} && tolvanex.holds()`, 'A holding the files again');
    sameFiles(await stored(tabA), folderFiles(native), 'when the stale tab took over again');
    await tabC.waitFor(holderNote, 'the third tab saying it has stopped');
});

// --- a reload in the middle of data entry, then a replay ---------------------------------
await withBrowser({}, async (browser) => {
    step('a reload mid-entry, then a replay');
    const native = path.join(workDir, 'reload');
    await openPage(browser, url);
    await session(native).type(browser, kFiveValues, 'five values');
    // the files keep their times (the report picks a session's pictures by them)
    const times = JSON.stringify(await browser.evaluate('tolvanex.files()'));
    await browser.reload();
    await browser.waitFor(kIdle, 'the first key wait after the reload');
    check(browser.dialogs.some((d) => d.type === 'beforeunload'), 'the reload mid-session asked first');
    sameFiles(await stored(browser), folderFiles(native), 'after the reload');
    check(JSON.stringify(await browser.evaluate('tolvanex.files()')) === times, 'the files\' times after the reload');
    check((await browser.evaluate(panelNotice)).includes('tolvanex.hst ends after the last value typed'),
          `the panel says why the history has no end line: ${await browser.evaluate(panelNotice)}`);
    await session(native).type(browser, 'B{Enter}{Enter} 0{Enter}y  ', 'the replay of the cut history');
});

// --- uploads, Delete, the panel's clicks, the reminders -------------------------------------
await withBrowser({}, async (browser) => {
    step('uploads, Delete and the keys after a click');
    const native = path.join(workDir, 'panel');
    await openPage(browser, url);
    // the picker's empty message speaks of the panel
    await typeKey(browser, parseKeys('B')[0]);
    check((await browser.evaluate('tolvanex.screenText()')).includes('No .HST Files Found... in the Files panel'),
          'the picker\'s empty message');
    await browser.reload();
    await browser.waitFor(kIdle, 'a fresh start');
    const typing = session(native);
    await typing.type(browser, kEntry + '9.5{Enter}10{Enter}', 'values typed');
    // the text copy announces a prompt without its frame, not the echo of a key
    const prompt = await browser.evaluate('tolvanex.news()');
    check(prompt === 'Observation 3 - Enter variable1 Value or Q:', `the announced prompt: ${prompt}`);

    // over the file being written: refused, and the file is left as it was
    const refused = await upload(browser, 'tolvanex.hst', 'q\n');
    check(/refused.*tolvanex\.hst is open in the session/.test(refused), `the upload over the open file: ${refused}`);
    // one click on Delete beside it: refused too, and the keys stay the session's
    await click(browser, 'button[data-delete="tolvanex.hst"]');
    check(await browser.evaluate('document.activeElement.id') === 'screen', 'the screen keeps the keyboard');
    check((await browser.evaluate(panelNotice)).includes('tolvanex.hst is open'), 'Delete of the open file refused');
    check(await browser.evaluate('tolvanex.news()') === prompt, 'typing a value announces nothing new');
    await typing.type(browser, '10.5{Enter}11{Enter}', 'values after the clicks');
    check(await browser.evaluate('tolvanex.news()') === prompt.replace('3', '5'), 'the next prompt announced');

    // a name the session cannot use is given one it can use, and said so
    const renamed = await upload(browser, 'my data é.hst', '1\nv\n  1.00\nq\n');
    check(renamed.includes('stored as my_data_e.hst'), `the renamed upload: ${renamed}`);
    fs.writeFileSync(path.join(native, 'my_data_e.hst'), '1\nv\n  1.00\nq\n');
    // over an idle file: a question; Cancel keeps it, Replace keeps the earlier as .bak
    await upload(browser, 'extra.hst', 'one');
    const uploaded = (await browser.evaluate('tolvanex.files()')).find((f) => f.name === 'extra.hst');
    check(uploaded.modified === Math.floor(fs.statSync(path.join(workDir, 'uploads', 'extra.hst')).mtimeMs),
          'the upload keeps its file\'s time');
    const question = await upload(browser, 'extra.hst', 'two');
    check(question.includes('Replace extra.hst') && question.includes('kept as extra.hst.bak'), `the question: ${question}`);
    await noticeButton(browser, 'Cancel');
    await upload(browser, 'extra.hst', 'two');
    await noticeButton(browser, 'Replace');
    await browser.waitFor(`tolvanex.files().some((f) => f.name === 'extra.hst.bak')`, 'the earlier extra.hst kept');
    fs.writeFileSync(path.join(native, 'extra.hst'), 'two');
    fs.writeFileSync(path.join(native, 'extra.hst.bak'), 'one');
    // Delete of an idle file can be undone
    await click(browser, 'button[data-delete="extra.hst.bak"]');
    await browser.waitFor(`!tolvanex.files().some((f) => f.name === 'extra.hst.bak')`, 'extra.hst.bak deleted');
    await noticeButton(browser, 'Undo');
    await browser.waitFor(`tolvanex.files().some((f) => f.name === 'extra.hst.bak')`, 'the delete undone');

    // the session ends; the reminders speak of the panel, not of paths, -C or drives
    await typing.type(browser, 'q{Enter}      x', 'the end of the session');
    const farewell = await browser.evaluate('tolvanex.screenText()');
    for (const words of ['Download tolvanex.out from the Files panel', 'Report beside tolvanex.out in the panel'])
        check(farewell.includes(words), `the reminders lack "${words}"`);
    check(!/\/tolvanex|-C |C:\\/.test(farewell), `the reminders name a path, -C or a drive:\n${farewell}`);
    sameFiles(await stored(browser), folderFiles(native), 'after the uploads and deletes');
    // the next session's picker offers the renamed upload
    await typeKey(browser, parseKeys(' ')[0]);
    await typeScript(browser, 'B');
    check((await browser.evaluate('tolvanex.screenText()')).includes('MY_DATA_'), 'the picker offers my_data_e.hst');
});

// --- tabs closed right after Enter -----------------------------------------------------------
await withBrowser({}, async (browser) => {
    step('20 tabs closed right after Enter');
    await browser.goto('about:blank');
    let lost = 0;
    for (let i = 0; i <= 20; ++i) {
        const tab = await browser.openTab(url);
        await tab.waitFor(`${kIdle} && tolvanex.holds()`, `tab ${i}`);
        if (i > 0) {
            const history = (await stored(tab)).get('tolvanex.hst');
            if (!history || !history.toString().endsWith(`${(i + 10).toFixed(2).padStart(6)}\n`)) lost++;
        }
        if (i === 20) break;
        await typeScript(tab, kEntry + String(i + 11));
        // Enter, and the tab closed at once
        await tab.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Enter', code: 'Enter',
                                                   windowsVirtualKeyCode: 13, text: '\r' });
        await tab.close();
    }
    check(lost === 0, `${lost} of 20 values lost when their tab closed right after Enter`);
});

// --- leaving in the middle of a session ----------------------------------------------------------
await withBrowser({}, async (browser) => {
    step('leaving the page');
    await openPage(browser, url);
    await browser.reload();
    await browser.waitFor(kIdle, 'the page again');
    check(browser.dialogs.length === 0, 'leaving before the first key asked');
    await typeScript(browser, kEntry + '9.5{Enter}');
    // back in the history (Alt+Left): the browser's "leave site?", answered no
    browser.tab.acceptDialogs = false;
    browser.evaluate('history.back()').catch(() => {});
    const asked = Date.now();
    while (browser.dialogs.length === 0 && Date.now() - asked < 5000) await new Promise((r) => setTimeout(r, 20));
    check(browser.dialogs.length === 1 && browser.dialogs[0].type === 'beforeunload', 'leaving mid-session asks');
    await browser.send('Page.handleJavaScriptDialog', { accept: false });
    await typeScript(browser, '10{Enter}');   // staying: the session goes on
    check((await browser.evaluate('tolvanex.screenText()')).includes('Observation  3'), 'the session went on');
    // closing the tab asks too
    browser.tab.acceptDialogs = true;
    await browser.send('Page.close');
    while (browser.dialogs.length === 1 && Date.now() - asked < 10000) await new Promise((r) => setTimeout(r, 20));
    check(browser.dialogs.length === 2, 'closing the tab mid-session asks');
});

// --- small windows ------------------------------------------------------------------------------
for (const [width, height] of [[800, 600], [1024, 600], [390, 844]]) {
    await withBrowser({ width, height }, async (browser) => {
        step(`a window of ${width}x${height}`);
        await browser.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
        await openPage(browser, url);
        await typeScript(browser, kToPlot);
        const layout = await browser.evaluate(`(() => {
            const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
            return { canvas: box('screen'), panel: box('panel'), width: document.documentElement.clientWidth }; })()`);
        const { canvas, panel } = layout;
        check(canvas.left >= 0 && canvas.right <= layout.width, `${width}x${height}: the screen is cut off`);
        const side = canvas.right <= panel.left, below = panel.top >= canvas.bottom;
        check(width >= 900 ? side : below, `${width}x${height}: the panel stands ${side ? 'beside' : 'below'}`);
        const scale = await browser.evaluate('tolvanex.scale()');
        check(width >= 640 ? scale === 1 : Math.floor(640 * scale) === width, `${width}x${height}: scale ${scale}`);
        const shot = await screenshotCanvas(browser);
        const colours = new Set();
        for (let i = 0; i < shot.rgba.length; i += 4) colours.add(shot.rgba.readUInt32BE(i) >>> 8);
        // nearest neighbour: the plot's four colours and nothing blended
        check(colours.size <= 4, `${width}x${height}: ${colours.size} colours on the canvas at the plot`);
        const { data } = await browser.send('Page.captureScreenshot', { format: 'png', captureBeyondViewport: true });
        fs.writeFileSync(path.join(screenshots, `page-${width}x${height}.png`), Buffer.from(data, 'base64'));
    });
}

if (failures() > 0) process.exit(1);
console.log('the page\'s folder: ok');
