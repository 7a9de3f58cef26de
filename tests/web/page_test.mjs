// The web page as a user meets it, in headless chromium: whole sessions
// typed key by key, every screen's text and the files the page offers for
// download compared with what tolvanex-play shows and writes for the same
// keys in a folder with the same files; the canvas compared pixel for pixel
// with the program's own rendering (tolvanex-screen-image) at a text screen
// and with the saved PNG at a plot; a reload in the middle of a session;
// uploaded files replayed.
//   node page_test.mjs PAGE.html BUILD_DIR WORK_DIR [WIDTHxHEIGHT]
// (the browser window's size, 1280x900 by default: the canvas at scale 1)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { Browser, caught, check, chooseUploads, decodePng, dispatchKey, download, failures, kIdle, openPage,
         parseKeys, screenshotCanvas, typeKey } from './chromium.mjs';
import { kAutomaticSession, kBatchSession, kKeyboardSession, kToDumps, kToMenu, kToPlot }
    from './sessions.mjs';

const [pageFile, buildDir, workDir, windowSize = '1280x900'] = process.argv.slice(2);
const [windowWidth, windowHeight] = windowSize.split('x').map(Number);
const native = path.join(workDir, 'native');   // tolvanex-play's folder
const downloads = path.join(workDir, 'downloads');
fs.rmSync(workDir, { recursive: true, force: true });
fs.mkdirSync(native, { recursive: true });

const kStart = Date.now();
let scale = 0;

// tolvanex-play in the native folder: the screen at every key wait, and
// the screen at the exit.
function play(script) {
    const scriptFile = path.join(workDir, 'script.keys');
    fs.writeFileSync(scriptFile, script);
    let out;
    try {
        out = execFileSync(path.join(buildDir, 'tolvanex-play'), [scriptFile, native], { encoding: 'utf8' });
    } catch (e) {
        out = e.stdout;  // the status of a session cut short
    }
    const screens = [];
    let exit = null;
    for (const part of out.split(/^--- /m).slice(1)) {
        const newline = part.indexOf('\n');
        const title = part.slice(0, newline);
        if (title.startsWith('key wait')) screens.push(part.slice(newline + 1));
        else if (title.startsWith('exit status')) exit = part.slice(newline + 1);
    }
    return { screens, exit };
}

// The program's own pixels for the screen at the end of script, played in
// a copy of the native folder as it stands.
function nativePicture(script) {
    const copy = path.join(workDir, 'picture-folder');
    fs.rmSync(copy, { recursive: true, force: true });
    fs.cpSync(native, copy, { recursive: true });
    const scriptFile = path.join(workDir, 'picture.keys');
    const picture = path.join(workDir, 'picture.png');
    fs.writeFileSync(scriptFile, script);
    execFileSync(path.join(buildDir, 'tolvanex-screen-image'), [scriptFile, copy, picture]);
    return decodePng(fs.readFileSync(picture));
}

// Every screen pixel against the picture's pixel it shows (a whole number
// of screen pixels each way).
function samePixels(shot, picture) {
    const sx = shot.width / picture.width, sy = shot.height / picture.height;
    if (!Number.isInteger(sx) || !Number.isInteger(sy) || sx < 1 || sy < 1)
        return `canvas ${shot.width}x${shot.height} is no whole multiple of ${picture.width}x${picture.height}`;
    let differ = 0;
    for (let y = 0; y < shot.height; ++y) {
        for (let x = 0; x < shot.width; ++x) {
            const s = (y * shot.width + x) * 4;
            const p = (Math.floor(y / sy) * picture.width + Math.floor(x / sx)) * 4;
            if (shot.rgba[s] !== picture.rgba[p] || shot.rgba[s + 1] !== picture.rgba[p + 1] ||
                shot.rgba[s + 2] !== picture.rgba[p + 2]) differ++;
        }
    }
    return differ === 0 ? null : `${differ} pixels differ`;
}

async function canvasPicture(browser) {
    await browser.evaluate('tolvanex.freezeBlink(true)');
    await browser.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
    const shot = await screenshotCanvas(browser);
    await browser.evaluate('tolvanex.freezeBlink(false)');
    return shot;
}

// Types script into the page and checks each key wait's text against
// tolvanex-play's; at the marks (a prefix of the script) calls back.
async function typeSession(browser, name, script, marks = {}) {
    console.log(`- ${name} (${((Date.now() - kStart) / 1000).toFixed(1)} s)`);
    const expected = play(script);
    const events = parseKeys(script);
    const texts = [await browser.evaluate('tolvanex.screenText()')];
    const markAt = new Map(Object.entries(marks).map(([prefix, fn]) => [parseKeys(prefix).length, fn]));
    for (let i = 0; i < events.length; ++i) {
        if (markAt.has(i)) await markAt.get(i)();
        await typeKey(browser, events[i]);
        texts.push(await browser.evaluate('tolvanex.screenText()'));
    }
    let mismatch = -1;
    for (let i = 0; i < expected.screens.length && mismatch < 0; ++i)
        if (texts[i] !== expected.screens[i]) mismatch = i;
    check(mismatch < 0, `${name}: the screen at key wait ${mismatch + 1} differs:\n` +
          `page:\n${texts[mismatch]}\ntolvanex-play:\n${expected.screens[mismatch]}`);
    // tolvanex-play takes each key at a key wait, as the page was given them
    check(expected.screens.length >= events.length,
          `${name}: tolvanex-play waited ${expected.screens.length} times for ${events.length} keys`);
    return { expected, texts };
}

// The files of the page's panel against the native folder's, byte for byte.
async function compareFiles(browser, when) {
    const want = fs.readdirSync(native).sort();
    const have = (await browser.evaluate('tolvanex.files().map((f) => f.name)')).sort();
    check(JSON.stringify(want) === JSON.stringify(have),
          `${when}: the page holds ${have.join(' ')}, tolvanex-play wrote ${want.join(' ')}`);
    for (const name of want.filter((n) => have.includes(n))) {
        const bytes = await download(browser, name, downloads);
        check(bytes.equals(fs.readFileSync(path.join(native, name))), `${when}: ${name} differs`);
    }
    return want;
}

async function upload(browser, name, bytes) {
    const file = path.join(workDir, 'uploads', name);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, bytes);
    await chooseUploads(browser, [file]);
    await browser.waitFor(`tolvanex.files().some((f) => f.name === ${JSON.stringify(name)})`, `${name} uploaded`);
    fs.writeFileSync(path.join(native, name), bytes);
}

// Ctrl-C brings up the interrupt dialogue; a second Ctrl-C there changes
// nothing (the page goes on waiting for a key, with no key wait of its
// own), and the key after it goes on, leaving the screen as it was.
async function interruptTwice() {
    const dialogue = '...ESC = Quit; Other Key = Continue...';
    const before = await browser.evaluate('tolvanex.screenText()');
    await typeKey(browser, parseKeys('{Interrupt}')[0]);
    check((await browser.evaluate('tolvanex.screenText()')).includes(dialogue), 'no interrupt dialogue');
    const waits = await browser.evaluate('tolvanex.stats.keyWaits');
    // a page that spins takes no more events and answers nothing
    const still = await Promise.race([
        (async () => {
            await dispatchKey(browser, parseKeys('{Interrupt}')[0]);
            await new Promise((r) => setTimeout(r, 500));
            return browser.evaluate(`tolvanex.stats.keyWaits === ${waits} && tolvanex.stats.waiting`);
        })(),
        new Promise((r) => setTimeout(() => r('no answer'), 5000))]);
    if (still !== true)
        throw new Error(`after a second Ctrl-C in the interrupt dialogue the page is not waiting for a key: ${still}`);
    await typeKey(browser, parseKeys('x')[0]);
    check(await browser.evaluate('tolvanex.screenText()') === before,
          'the screen after the interrupt dialogue differs from the one before');
}

const browser = await Browser.launch({ width: windowWidth, height: windowHeight });
try {
    await openPage(browser, pathToFileURL(path.resolve(pageFile)).href);

    // A reload in the middle of a session keeps every file written so far:
    // files just created, and files with records, dumps and pictures. (The
    // first key, é, is the PC's 82h, as in the terminal: no K or B.)
    await typeSession(browser, 'the files just created', 'éK{Enter}{Enter} ');
    await browser.reload();
    await browser.waitFor(kIdle, 'the first key wait after the reload');
    await compareFiles(browser, 'after a reload at the files just created');
    await typeSession(browser, 'the session before the reload', kToDumps);
    await browser.reload();
    await browser.waitFor(kIdle, 'the first key wait after the reload');
    const kept = await compareFiles(browser, 'after the reload');
    check(kept.includes('tolvanex.prn') && kept.includes('plot.png'), 'the dumps and the picture were written');

    // The whole keyboard session, with the canvas checked at a text screen
    // (values being typed, the cursor on) and at the P-P plot.
    const textPoint = 'K{Enter}{Enter} 1{Enter}{Enter} {Enter}9.5{Enter}10';
    const textPicture = nativePicture(textPoint);
    const plotShots = [];
    const { expected } = await typeSession(browser, 'the keyboard session', kKeyboardSession, {
        [kToMenu]: interruptTwice,
        [textPoint]: async () => {
            const problem = samePixels(await canvasPicture(browser), textPicture);
            check(!problem, `the canvas at a text screen: ${problem}`);
        },
        [kToPlot]: async () => {
            plotShots.push(await canvasPicture(browser));
            // the window resized: the canvas takes another whole scale
            const scale = await browser.evaluate('tolvanex.scale()');
            const [width, height] = scale === 1 ? [2 * windowWidth, 2 * windowHeight] : [1280, 900];
            await browser.send('Emulation.setDeviceMetricsOverride',
                               { width, height, deviceScaleFactor: 1, mobile: false });
            await browser.waitFor(`tolvanex.scale() !== ${scale}`, 'another scale');
            plotShots.push(await canvasPicture(browser));
            await browser.send('Emulation.clearDeviceMetricsOverride');
            await browser.waitFor(`tolvanex.scale() === ${scale}`, 'the scale back');
        },
    });
    // the closing reminders (those that name no folder, which differs)
    const farewell = await browser.evaluate('tolvanex.screenText()');
    for (const line of expected.exit.split('\n').filter((l) => /REMINDER|TOLVANEX created/.test(l)))
        check(farewell.includes(line), `the closing reminders lack "${line.trim()}"`);
    const plotPicture = decodePng(fs.readFileSync(path.join(native, 'plot.png')));
    for (const shot of plotShots) {
        const problem = samePixels(shot, plotPicture);
        check(!problem, `the canvas at the P-P plot (${shot.width}x${shot.height}) against plot.png: ${problem}`);
    }
    check(plotShots.length === 2 && plotShots[0].width !== plotShots[1].width, 'the canvas took another scale');
    await compareFiles(browser, 'after the keyboard session');

    // A key starts the next session: a batch replay of an uploaded history.
    await typeKey(browser, { key: ' ', code: 'Space', keyCode: 32, text: ' ' });
    await upload(browser, 'replay.hst', fs.readFileSync(path.join(native, 'tolvanex.hst')));
    await typeSession(browser, 'the batch replay', kBatchSession);
    await compareFiles(browser, 'after the batch replay');

    // And automatic regret calcs from an uploaded .reg file.
    await typeKey(browser, { key: ' ', code: 'Space', keyCode: 32, text: ' ' });
    await upload(browser, 'replay.reg', fs.readFileSync(path.join(native, 'replay.xxx')));
    await typeSession(browser, 'automatic regret calcs', kAutomaticSession);
    await compareFiles(browser, 'after automatic regret calcs');

    scale = await browser.evaluate('tolvanex.scale()');
    check(browser.pageErrors.length === 0, `errors in the page: ${browser.pageErrors.join('\n')}`);
} catch (error) {
    caught(error);
} finally {
    await browser.close();
}
if (failures() > 0) process.exit(1);
console.log(`web page at scale ${scale}: ok`);
