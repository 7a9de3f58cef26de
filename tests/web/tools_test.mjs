// The page's tools as a new user with only a browser meets them, in
// headless chromium, each against the command line: the examples at one
// click (the bytes of `tolvanex examples`) and a replay of one against
// tolvanex-play; a gauge export (header, semicolons, decimal commas)
// uploaded and imported with the form's choices, each history and message
// against `tolvanex import`'s; a whole session's files uploaded and
// reported, the page against `tolvanex report`'s and opened in a new tab;
// every file in one zip; the heading and the help; the site served, kept
// by its service worker, and opened again with the server gone.
//   node tools_test.mjs PAGE.html SITE_DIR BUILD_DIR WORK_DIR
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';

import { Browser, caught, check, chooseUploads, clickAt, downloadByClick, failures, kIdle, openPage,
         parseKeys, typeKey, withBrowser } from './chromium.mjs';
import { kKeyboardSession } from './sessions.mjs';

const [pagePath, siteDir, buildDir, workDir] = process.argv.slice(2).map((p) => path.resolve(p));
fs.rmSync(workDir, { recursive: true, force: true });
fs.mkdirSync(workDir, { recursive: true });

const step = (name) => console.log(`- ${name}`);

// The program of the native build in a folder: its status and what it said.
function tolvanex(folder, ...args) {
    const run = spawnSync(path.join(buildDir, 'tolvanex'), args, { cwd: folder, encoding: 'utf8' });
    return { status: run.status, stdout: run.stdout, stderr: run.stderr };
}
function folderWith(name, files) {
    const folder = path.join(workDir, name);
    fs.rmSync(folder, { recursive: true, force: true });
    fs.mkdirSync(folder, { recursive: true });
    for (const [file, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, file), bytes);
    return folder;
}
const readFolder = (folder) =>
    Object.fromEntries(fs.readdirSync(folder).sort().map((n) => [n, fs.readFileSync(path.join(folder, n))]));

// tolvanex-play's screen at every key wait of script, in folder.
function playedScreens(script, folder) {
    const keys = path.join(workDir, 'script.keys');
    fs.writeFileSync(keys, script);
    const run = spawnSync(path.join(buildDir, 'tolvanex-play'), [keys, folder], { encoding: 'utf8' });
    return run.stdout.split(/^--- /m).slice(1).filter((part) => part.startsWith('key wait'))
        .map((part) => part.slice(part.indexOf('\n') + 1));
}

// --- the page -------------------------------------------------------------
const pageFiles = (browser) => browser.evaluate('tolvanex.files().map((f) => f.name)');
async function pageFile(browser, name) {
    const base64 = await browser.evaluate(`(() => { const bytes = tolvanex.readFile(${JSON.stringify(name)});
        let text = ''; for (const b of bytes) text += String.fromCharCode(b); return btoa(text); })()`);
    return Buffer.from(base64, 'base64');
}
const news = (browser) => browser.evaluate(`document.getElementById('tool-news').textContent`);

// A click of the mouse on a shown element, as a user's (the browser lets
// only those open a tab or start a download).
async function click(browser, selector) {
    if (!(await clickAt(browser, selector, { visible: true }))) throw new Error(`nothing to click at ${selector}`);
}
async function upload(browser, files) {
    await chooseUploads(browser, files);
    const names = JSON.stringify(files.map((f) => path.basename(f)));
    await browser.waitFor(`${names}.every((n) => tolvanex.files().some((f) => f.name === n))`, 'the upload');
}
async function fillImport(browser, fields) {
    await browser.evaluate(`(() => {
        const fields = ${JSON.stringify(fields)};
        for (const [id, value] of Object.entries(fields)) {
            const input = document.getElementById('import-' + id);
            if (input.type === 'checkbox') input.checked = value; else input.value = value;
        }
    })()`);
}
async function downloadOf(browser, selector, folder, name) {
    fs.rmSync(folder, { recursive: true, force: true });
    fs.mkdirSync(folder, { recursive: true });
    const state = await downloadByClick(browser, folder, () => click(browser, selector));
    if (state !== 'completed') throw new Error(`the download of ${name}: ${state}`);
    return fs.readFileSync(path.join(folder, name));
}

// A zip's files, read by this test's own reader (the central directory,
// inflated by node's zlib).
function unzip(zip) {
    const files = {};
    const end = zip.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
    let at = zip.readUInt32LE(end + 16);
    for (let i = 0; i < zip.readUInt16LE(end + 10); ++i) {
        const method = zip.readUInt16LE(at + 10), packed = zip.readUInt32LE(at + 20);
        const nameSize = zip.readUInt16LE(at + 28);
        const name = zip.toString('utf8', at + 46, at + 46 + nameSize);
        const local = zip.readUInt32LE(at + 42);
        const data = local + 30 + zip.readUInt16LE(local + 26) + zip.readUInt16LE(local + 28);
        const bytes = zip.subarray(data, data + packed);
        files[name] = method === 8 ? zlib.inflateRawSync(bytes) : Buffer.from(bytes);
        at += 46 + nameSize + zip.readUInt16LE(at + 30) + zip.readUInt16LE(at + 32);
    }
    return files;
}

// --- the checks -------------------------------------------------------------

// Examples at one click, never over a file of the same name; a replay of
// one typed key by key against tolvanex-play.
async function examples(browser) {
    step('the examples and a replay of diameter.hst');
    const native = folderWith('examples', {});
    check(tolvanex(native, 'examples', '.').status === 0, 'tolvanex examples failed');
    const want = readFolder(native);
    check((await news(browser)) === '', 'the panel says something before any tool ran');
    await click(browser, '#examples-button');
    const have = (await pageFiles(browser)).sort();
    check(JSON.stringify(have) === JSON.stringify(Object.keys(want)),
          `the examples: the page holds ${have}, tolvanex examples copied ${Object.keys(want)}`);
    for (const name of Object.keys(want))
        check((await pageFile(browser, name)).equals(want[name]), `the example ${name} differs`);
    check(/press B at the first screen, then pick a history/.test(await news(browser)),
          `the examples do not say what to press: ${await news(browser)}`);
    check(await browser.evaluate(`document.activeElement === document.getElementById('screen')`),
          'the keys are not back at the screen after Examples');

    // a second click keeps a file the user changed
    await browser.evaluate(`Module.tolvanexFolder.write('lots.hst', new TextEncoder().encode('mine'))`);
    await click(browser, '#examples-button');
    check((await pageFile(browser, 'lots.hst')).toString() === 'mine', 'Examples wrote over lots.hst');
    check(/already/.test(await news(browser)), `a second Examples: ${await news(browser)}`);
    await browser.evaluate(`Module.tolvanexFolder.write('lots.hst', new Uint8Array(FS.readFile('/examples/lots.hst')))`);

    // B, the picker's first history (diameter.hst), R and A from diameter.reg
    const script = 'B{Enter}{Enter} {Enter} n   ra ';
    const expected = playedScreens(script, native);
    const events = parseKeys(script);
    let mismatch = -1;
    for (let i = 0; i < events.length; ++i) {
        await typeKey(browser, events[i]);
        if (mismatch < 0 && (await browser.evaluate('tolvanex.screenText()')) !== expected[i + 1]) mismatch = i;
    }
    check(expected.length === events.length + 1 && mismatch < 0,
          `the replay of diameter.hst differs after key ${mismatch + 1} (${expected.length} screens played)`);
}

// The gauge export: a header, semicolons, decimal commas, a column that
// counts the rows and one that is not numbers.
const kGauge = '"Nr";"Zeit";"Durchmesser [mm]";"Prüfer"\r\n' +
    ['40,012', '39,987', '40,003', '40,020', '39,995', '40,008', '40,001', '39,990', '40,015', '40,004']
        .map((v, i) => `${i + 1};08:${10 + i};${v};A`).join('\r\n') + '\r\n';

// A gauge's log with tabs between its cells.
const kLog = 'Zeit\tWert\n' + ['12.51', '12.49', '12.50', '12.53'].map((v, i) => `08:0${i}\t${v}`).join('\n') + '\n';

async function imports(browser) {
    step('the import of a gauge export');
    const tables = { 'gauge.csv': kGauge, 'log.txt': kLog };
    fs.mkdirSync(path.join(workDir, 'uploads'), { recursive: true });
    for (const [name, text] of Object.entries(tables)) fs.writeFileSync(path.join(workDir, 'uploads', name), text);
    await upload(browser, Object.keys(tables).map((name) => path.join(workDir, 'uploads', name)));
    const native = folderWith('import', tables);
    // the form's choices, the command line's for them, and what it writes
    const cases = [
        { what: 'the defaults', form: {}, args: [], writes: 'gauge.hst' },
        { what: 'every choice', form: { separator: 'semicolon', column: 'Durchmesser [mm]', scale: '1000',
                                        name: 'Diameter', output: 'um' },
          args: ['--sep', ';', '--column', 'Durchmesser [mm]', '--scale', '1000', '--name', 'Diameter', '-o', 'um'],
          writes: 'um.hst' },
        { what: 'a history that is there', form: { column: '3' }, args: ['-c', '3'] },
        { what: 'replacing it', form: { column: '3', scale: '100', force: true }, args: ['-c', '3', '--scale', '100', '-f'],
          writes: 'gauge.hst' },
        { what: 'a column that is not there', form: { column: 'Länge', output: 'x' }, args: ['-c', 'Länge', '-o', 'x'] },
        { what: 'a column of words', form: { column: '4', output: 'x' }, args: ['-c', '4', '-o', 'x'] },
        { what: 'a scale of 0', form: { scale: '0', output: 'x' }, args: ['--scale', '0', '-o', 'x'] },
        { what: 'a log with tabs', table: 'log.txt', form: { separator: 'tab', column: 'Wert' },
          args: ['--sep', 'tab', '-c', 'Wert'], writes: 'log.hst' },
    ];
    for (const c of cases) {
        const table = c.table ?? 'gauge.csv';
        const cli = tolvanex(native, 'import', ...c.args, table);
        const before = await pageFiles(browser);
        await click(browser, `button[data-import="${table}"]`);
        check(await browser.evaluate(`document.activeElement === document.getElementById('import-column')`),
              `${c.what}: the form does not take the keys`);
        await fillImport(browser, c.form);
        await click(browser, '#import-form button[type=submit]');
        const said = await news(browser);
        const failed = await browser.evaluate(`document.getElementById('tool-news').classList.contains('failed')`);
        if (cli.status === 0) {
            check(!failed && said.startsWith(cli.stdout.trim()),
                  `${c.what}: the page says\n${said}\ntolvanex import says\n${cli.stdout}`);
            const page = await pageFile(browser, c.writes);
            check(page.equals(fs.readFileSync(path.join(native, c.writes))),
                  `${c.what}: ${c.writes} differs from tolvanex import's`);
            check(await browser.evaluate(`document.getElementById('import-form').hidden`),
                  `${c.what}: the form stays open after the import`);
        } else {
            // the message itself (the command line adds its usage to a misused option)
            check(failed && said === cli.stderr.split('\n')[0],
                  `${c.what}: the page says\n${said}\ntolvanex import says\n${cli.stderr}`);
            const after = await pageFiles(browser);
            check(JSON.stringify(after) === JSON.stringify(before), `${c.what}: the page wrote ${after}`);
            await click(browser, '#import-cancel');
        }
    }
}

// A whole session's files, uploaded with their times, reported: the page
// the same as `tolvanex report`'s, in the folder and in a new tab.
async function report(browser) {
    step('the report of a whole session');
    const native = folderWith('report', {});
    const script = path.join(workDir, 'session.keys');
    fs.writeFileSync(script, kKeyboardSession);
    execFileSync(path.join(buildDir, 'tolvanex-play'), [script, native]);
    // the pictures saved a second apart and before the last record, which
    // is what the report orders and picks them by
    const now = Date.now() / 1000;
    for (const [names, later] of [[['plot.pcx', 'plot.png'], 1], [['cc1.pcx', 'cc1.png'], 2],
                                  [['tolvanex.out', 'tolvanex.new'], 3]])
        for (const name of names) fs.utimesSync(path.join(native, name), now + later, now + later);
    const uploaded = fs.readdirSync(native).map((n) => path.join(native, n));
    const cli = tolvanex(native, 'report', 'tolvanex');
    check(cli.status === 0, `tolvanex report: ${cli.stderr}`);
    await upload(browser, uploaded);

    await browser.send('Target.setDiscoverTargets', { discover: true }, null);
    const tab = new Promise((resolve) => browser.listeners.push((m) => {
        const info = m.params?.targetInfo;
        if ((m.method === 'Target.targetCreated' || m.method === 'Target.targetInfoChanged') &&
            info.type === 'page' && info.url.startsWith('blob:')) resolve(info.url);
    }));
    await click(browser, 'button[data-report="tolvanex.out"]');
    check((await news(browser)) === cli.stdout.trim(),
          `the report: the page says ${await news(browser)}, tolvanex report ${cli.stdout}`);
    const page = await pageFile(browser, 'tolvanex.html');
    check(page.equals(fs.readFileSync(path.join(native, 'tolvanex.html'))),
          'tolvanex.html differs from tolvanex report\'s');
    const opened = await Promise.race([tab, new Promise((r) => setTimeout(() => r(null), 5000))]);
    check(opened !== null, 'the report did not open in a new tab');
    await browser.send('Target.setDiscoverTargets', { discover: false }, null);

    // a cut output file: the command line's refusal, nothing written
    const cut = fs.readFileSync(path.join(native, 'tolvanex.out')).subarray(0, 700);
    const damaged = path.join(workDir, 'uploads', 'cut.out');
    fs.writeFileSync(damaged, cut);
    const refusing = folderWith('refusal', { 'cut.out': cut });
    const refused = tolvanex(refusing, 'report', 'cut');
    await upload(browser, [damaged]);
    await click(browser, 'button[data-report="cut.out"]');
    check(refused.status !== 0 && (await news(browser)) === refused.stderr.trim(),
          `a cut output file: the page says ${await news(browser)}, tolvanex report ${refused.stderr}`);
    check(!(await pageFiles(browser)).includes('cut.html'), 'a report of a cut output file was written');
}

async function downloadAll(browser) {
    step('every file in one zip');
    const names = await pageFiles(browser);
    const zip = unzip(await downloadOf(browser, '#download-all', path.join(workDir, 'zip'),
                                            'tolvanex-files.zip'));
    check(JSON.stringify(Object.keys(zip).sort()) === JSON.stringify(names.sort()),
          `the zip holds ${Object.keys(zip)}, the page ${names}`);
    for (const name of names)
        check(zip[name] && zip[name].equals(await pageFile(browser, name)), `${name} in the zip differs`);
    // and what unzip makes of it, where it is there
    const unzipped = spawnSync('unzip', ['-tq', path.join(workDir, 'zip', 'tolvanex-files.zip')], { encoding: 'utf8' });
    if (!unzipped.error) check(unzipped.status === 0, `unzip -t: ${unzipped.stdout}${unzipped.stderr}`);
}

async function firstLook(browser) {
    step('the heading and the help');
    const look = await browser.evaluate(`({ title: document.title,
        heading: document.querySelector('h1').textContent + ' ' + document.querySelector('#top p').textContent,
        helpOpen: document.getElementById('help').open })`);
    check(/TolVanex/.test(look.title) && /process capability/i.test(look.title), `the title: ${look.title}`);
    check(/PC screen/.test(look.heading), `the heading: ${look.heading}`);
    check(!look.helpOpen, 'the help is open before it is asked for');
    const waits = await browser.evaluate('tolvanex.stats.keyWaits');
    await click(browser, '#help-button');
    check(await browser.evaluate(`document.getElementById('help').open &&
        /man tolvanex/.test(document.getElementById('help').textContent)`), 'the help did not open');
    // Esc closes it, and the session never saw the key
    await browser.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Escape', code: 'Escape',
                                                   windowsVirtualKeyCode: 27 });
    await browser.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Escape', code: 'Escape',
                                                   windowsVirtualKeyCode: 27 });
    await browser.waitFor(`!document.getElementById('help').open &&
        document.activeElement === document.getElementById('screen')`, 'the help to close, the keys back at the screen');
    check(await browser.evaluate(`tolvanex.pendingKeys() === 0 && tolvanex.stats.keyWaits === ${waits}`),
          'the Esc that closed the help went to the session');
}

// The site on a web server of Python's, then without it.
async function offline() {
    step('the site, offline');
    const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '0'],
                         { cwd: siteDir, stdio: ['ignore', 'pipe', 'ignore'] });
    const port = await new Promise((resolve, reject) => {
        let said = '';
        server.stdout.on('data', (d) => {
            said += d;
            const m = / port (\d+)/.exec(said);
            if (m) resolve(Number(m[1]));
        });
        server.on('exit', () => reject(new Error(`the web server ended: ${said}`)));
    });
    const browser = await Browser.launch();
    try {
        const url = `http://127.0.0.1:${port}/`;
        await openPage(browser, url);
        await browser.waitFor('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller ||' +
                              ' new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", () => r(true))))',
                              'the service worker');
        const { installabilityErrors } = await browser.send('Page.getInstallabilityErrors');
        check(installabilityErrors.length === 0,
              `the site cannot be installed: ${JSON.stringify(installabilityErrors)}`);
        await browser.evaluate(`Module.tolvanexFolder.write('kept.hst', new TextEncoder().encode('kept'))`);
        await browser.evaluate('tolvanex.stats.syncs > 0 || new Promise((r) => setTimeout(r, 200))');
        server.kill();
        await new Promise((resolve) => server.on('exit', resolve));
        check(spawnSync('python3', ['-c', `import urllib.request; urllib.request.urlopen("${url}", timeout=2)`])
                  .status !== 0, 'the server still answers');
        await browser.goto(url);
        await browser.waitFor(kIdle, 'the first key wait with the server gone');
        check((await pageFiles(browser)).includes('kept.hst'), 'the folder is gone with the server');
        await typeKey(browser, { key: 'K', text: 'K', keyCode: 75, modifiers: 8 });
        check((await browser.evaluate('tolvanex.stats.keysTaken')) === 1, 'the page takes no key offline');
        check(browser.pageErrors.length === 0, `errors on the site: ${browser.pageErrors.join('\n')}`);
    } finally {
        await browser.close();
        server.kill();
    }
}

await withBrowser({}, async (browser) => {
    await openPage(browser, pathToFileURL(pagePath).href);
    await firstLook(browser);
    await examples(browser);
    await imports(browser);
    await report(browser);
    await downloadAll(browser);
    const timings = await browser.evaluate('tolvanexTools.timings');
    console.log('  the page\'s tools (ms): ' + timings.map((t) => `${t.tool} ${t.file} ${t.ms.toFixed(1)}`).join(', '));
});
try {
    await offline();
} catch (error) {
    caught(error);
}
if (failures() > 0) process.exit(1);
console.log('the page\'s tools: ok');
