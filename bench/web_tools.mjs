// Figures of the web page's tools in headless chromium against the command
// line: the page's size (raw and gzipped, the single file and the site's
// index.html), the time to its first screen, and the time of an import of
// 1200 values and of the report of a whole keyboard session, in the page
// (the tool's whole run: the folder copied in, the program, the files
// written back) and as `tolvanex import` and `tolvanex report` processes.
//   node bench/web_tools.mjs [BUILD_WEB_DIR] [NATIVE_BUILD_DIR] [RUNS]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';

import { Browser, openPage } from '../tests/web/chromium.mjs';
import { kKeyboardSession } from '../tests/web/sessions.mjs';

const root = path.dirname(path.dirname(new URL(import.meta.url).pathname));
const web = path.resolve(process.argv[2] ?? path.join(root, 'build-web'));
const build = path.resolve(process.argv[3] ?? path.join(root, 'build'));
const runs = Number(process.argv[4] ?? 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (xs) => `median ${median(xs).toFixed(1)} ms (${xs.map((x) => x.toFixed(1)).join(', ')})`;

for (const page of [path.join(web, 'tolvanex.html'), path.join(web, 'site', 'index.html')]) {
    const bytes = fs.readFileSync(page);
    console.log(`${path.relative(web, page)}: ${bytes.length} bytes, ` +
                `${zlib.gzipSync(bytes, { level: 9 }).length} gzipped`);
}

// The inputs: a gauge's 1200 values, and a whole session's files.
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tvx-bench-tools-'));
const table = path.join(work, 'gauge.csv');
let csv = 'Nr;Diameter [mm]\n';
for (let i = 0; i < 1200; ++i) csv += `${i + 1};${(40 + Math.sin(i) * 0.05).toFixed(3).replace('.', ',')}\n`;
fs.writeFileSync(table, csv);
const session = path.join(work, 'session');
fs.mkdirSync(session);
fs.writeFileSync(path.join(work, 'session.keys'), kKeyboardSession);
execFileSync(path.join(build, 'tolvanex-play'), [path.join(work, 'session.keys'), session]);
const sessionFiles = fs.readdirSync(session).map((n) => path.join(session, n));

// The command line's wall time, process start included.
function timed(args, cwd) {
    const start = process.hrtime.bigint();
    execFileSync(path.join(build, 'tolvanex'), args, { cwd, stdio: 'ignore' });
    return Number(process.hrtime.bigint() - start) / 1e6;
}
const cliImport = [], cliReport = [];
for (let run = 0; run < runs; ++run) {
    cliImport.push(timed(['import', '-f', table], work));
    cliReport.push(timed(['report', 'tolvanex'], session));
}
fs.rmSync(path.join(session, 'tolvanex.html'));

const firstScreens = [], pageImport = [], pageReport = [];
for (let run = 0; run < runs; ++run) {
    const browser = await Browser.launch();
    try {
        await openPage(browser, pathToFileURL(path.join(web, 'tolvanex.html')).href);
        firstScreens.push(await browser.evaluate('tolvanex.stats.firstScreenMs'));
        const { root: doc } = await browser.send('DOM.getDocument');
        const { nodeId } = await browser.send('DOM.querySelector', { nodeId: doc.nodeId, selector: '#upload' });
        await browser.send('DOM.setFileInputFiles', { nodeId, files: [table, ...sessionFiles] });
        await browser.waitFor(`tolvanex.files().length === ${sessionFiles.length + 1}`, 'the upload');
        await browser.evaluate(`document.querySelector('button[data-import="gauge.csv"]').click();
                                document.querySelector('#import-form button[type=submit]').click()`);
        // the report opens a tab only at a user's click; the time is the same
        await browser.evaluate(`document.querySelector('button[data-report="tolvanex.out"]').click()`);
        const timings = await browser.evaluate('tolvanexTools.timings');
        pageImport.push(timings.find((t) => t.tool === 'import').ms);
        pageReport.push(timings.find((t) => t.tool === 'report').ms);
    } finally {
        await browser.close();
    }
}
fs.rmSync(work, { recursive: true, force: true });

console.log(`first screen after opening: ${ms(firstScreens)}`);
console.log(`import of 1200 values: page ${ms(pageImport)}; tolvanex import ${ms(cliImport)}`);
console.log(`report of the keyboard session: page ${ms(pageReport)}; tolvanex report ${ms(cliReport)}`);
