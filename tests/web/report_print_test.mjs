// The session report as a user prints it: the diameter example replayed
// through every analysis with each plot saved, its files packed and
// unpacked elsewhere (so that their times change), reported, and printed
// in headless chromium on A4 and on Letter with the browser's header and
// footer off. Every page carries its own "page N of M", and no page ends
// with a heading whose table went on to the next.
//   node report_print_test.mjs NATIVE_BUILD_DIR WORK_DIR
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { Browser } from './chromium.mjs';

const [build, work] = process.argv.slice(2);
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const session = path.join(work, 'report-session');
const unpacked = path.join(work, 'report-unpacked');
fs.rmSync(session, { recursive: true, force: true });
fs.rmSync(unpacked, { recursive: true, force: true });
fs.mkdirSync(session, { recursive: true });
fs.mkdirSync(unpacked, { recursive: true });

function fail(message) {
    console.error(`report print: ${message}`);
    process.exit(1);
}

for (const name of fs.readdirSync(path.join(root, 'examples')))
    fs.copyFileSync(path.join(root, 'examples', name), path.join(session, name));
const keys =
    'b{Enter}{Enter} {Enter} {Enter}   ra n sdpp{Enter}  c{Enter}  sdcomp{Enter} q{Enter}  ' +
    'sdqq{Enter} rd{Enter}{Enter} ssdcc{Enter}{Esc}{Enter} c ssdlim{Enter}{Esc}{Enter} ' +
    'mrb{Enter}n {Enter} ssdmon{Enter}{Esc}{Enter} x';
execFileSync(path.join(build, 'tolvanex-play'), ['-', session], { input: keys, stdio: ['pipe', 'ignore', 'inherit'] });
// an archive unpacked with the time of unpacking
execFileSync('tar', ['-cf', path.join(work, 'session.tar'), '-C', session, '.']);
execFileSync('tar', ['-xmf', path.join(work, 'session.tar'), '-C', unpacked]);
const said = execFileSync(path.join(build, 'tolvanex'), ['-C', unpacked, 'report', 'diameter']).toString();
if (!said.includes('7 analysis records of diameter.out, 6 saved plots')) fail(`the report said ${said}`);
const page = path.join(unpacked, 'diameter.html');
const html = fs.readFileSync(page, 'utf8');
// the headings of sections, tables and glossary entries
const headings = [...html.matchAll(/<(h2|h3|dt)[^>]*>(.*?)<\/\1>/g)].map(
    (m) => m[2].replace(/<[^>]+>/g, '').replace(/&amp;/g, '&').trim());

const browser = await Browser.launch();
try {
    await browser.goto('file://' + page);
    for (const [paper, width, height] of [['A4', 8.27, 11.69], ['Letter', 8.5, 11]]) {
        const { data } = await browser.send('Page.printToPDF', {
            paperWidth: width, paperHeight: height, displayHeaderFooter: false,
            printBackground: true, marginTop: 0, marginBottom: 0, marginLeft: 0, marginRight: 0 });
        const pdf = path.join(work, `report-${paper}.pdf`);
        fs.writeFileSync(pdf, Buffer.from(data, 'base64'));
        const info = execFileSync('pdfinfo', [pdf]).toString();
        const pages = Number(/Pages:\s+(\d+)/.exec(info)[1]);
        if (pages < 2) fail(`${paper}: ${pages} page`);
        for (let n = 1; n <= pages; ++n) {
            const text = execFileSync('pdftotext', ['-layout', '-f', `${n}`, '-l', `${n}`, pdf, '-'])
                .toString();
            if (!text.includes(`page ${n} of ${pages}`)) fail(`${paper}: page ${n} has no "page ${n} of ${pages}"`);
            if (text.includes('file://')) fail(`${paper}: page ${n} carries the browser's footer`);
            if (n === 1 && !(text.includes('Summary') && text.includes('Regret index fit')))
                fail(`${paper}: the summary is not on the first page`);
            const lines = text.split('\n').map((l) => l.trim()).filter((l) => l !== '');
            // the last line before the page number
            const last = lines[lines.length - 2] ?? '';
            if (headings.includes(last) || /^Lines \d+ to \d+ of /.test(last))
                fail(`${paper}: page ${n} ends with the heading "${last}"`);
        }
        console.log(`report print: ${paper}, ${pages} pages, each numbered`);
    }
} finally {
    await browser.close();
}
