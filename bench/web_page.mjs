// Figures of the web page in headless chromium: its size (raw and
// gzipped), the time from opening it to its first screen, the CPU of the
// whole keyboard session of tests/web/sessions.mjs in the page against
// tolvanex-play for the same keys, the frames painted per typed key and the
// time from a key to the frame that shows it.
//   node bench/web_page.mjs [PAGE.html] [NATIVE_BUILD_DIR] [RUNS]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';

import { Browser, openPage, parseKeys, typeKey } from '../tests/web/chromium.mjs';
import { kKeyboardSession } from '../tests/web/sessions.mjs';

const root = path.dirname(path.dirname(new URL(import.meta.url).pathname));
const page = process.argv[2] ?? path.join(root, 'build-web/tolvanex.html');
const build = process.argv[3] ?? path.join(root, 'build');
const runs = Number(process.argv[4] ?? 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ticks = 100;  // clock ticks a second of /proc/*/stat (USER_HZ)

// CPU seconds (user + system) of a process tree's processes now.
function treeCpu(rootPid) {
    let total = 0;
    for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
        let stat;
        try { stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8'); } catch { continue; }
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        const parent = Number(fields[1]);
        let inTree = Number(pid) === rootPid;
        for (let p = parent, hops = 0; !inTree && p > 1 && hops < 8; ++hops) {
            if (p === rootPid) inTree = true;
            try {
                const s = fs.readFileSync(`/proc/${p}/stat`, 'utf8');
                p = Number(s.slice(s.lastIndexOf(')') + 2).split(' ')[1]);
            } catch { break; }
        }
        if (inTree) total += (Number(fields[11]) + Number(fields[12])) / ticks;
    }
    return total;
}

const bytes = fs.readFileSync(page);
console.log(`page: ${bytes.length} bytes, ${zlib.gzipSync(bytes, { level: 9 }).length} gzipped`);

const url = pathToFileURL(path.resolve(page)).href;
const firstScreens = [], pageCpu = [], mainThread = [], framesPerKey = [], keyToFrame = [];
const events = parseKeys(kKeyboardSession);
for (let run = 0; run < runs; ++run) {
    const browser = await Browser.launch();
    try {
        await openPage(browser, url);
        // the first key wait may come before the frame that paints its screen
        firstScreens.push(await browser.waitFor('tolvanex.stats.firstScreenMs', 'the first screen painted'));
        await browser.send('Performance.enable');
        const task = async () => (await browser.send('Performance.getMetrics')).metrics
            .find((m) => m.name === 'TaskDuration').value;
        const frames0 = await browser.evaluate('tolvanex.stats.framesPainted');
        const cpu0 = treeCpu(browser.child.pid), task0 = await task();
        for (const event of events) await typeKey(browser, event);
        pageCpu.push(treeCpu(browser.child.pid) - cpu0);
        mainThread.push((await task()) - task0);
        framesPerKey.push(((await browser.evaluate('tolvanex.stats.framesPainted')) - frames0) / events.length);
        keyToFrame.push(...await browser.evaluate('tolvanex.stats.keyToFrameMs'));
    } finally {
        await browser.close();
    }
}

const scriptFile = path.join(os.tmpdir(), `tvx-bench-${process.pid}.keys`);
fs.writeFileSync(scriptFile, kKeyboardSession);
const nativeCpu = [];
for (let run = 0; run < runs; ++run) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tvx-bench-'));
    const out = execFileSync('bash', ['-c', 'TIMEFORMAT=%3U+%3S; { time "$0" "$1" "$2" >/dev/null; } 2>&1',
                                      path.join(build, 'tolvanex-play'), scriptFile, dir], { encoding: 'utf8' });
    nativeCpu.push(out.trim().split('+').reduce((a, b) => a + Number(b), 0));
    fs.rmSync(dir, { recursive: true, force: true });
}
fs.rmSync(scriptFile);

console.log(`first screen after opening: median ${median(firstScreens).toFixed(0)} ms ` +
            `(${firstScreens.map((t) => t.toFixed(0)).join(', ')})`);
console.log(`keyboard session of ${events.length} keys, CPU seconds, median of ${runs}:`);
console.log(`  page, all of chromium's processes: ${median(pageCpu).toFixed(2)} s; ` +
            `the page's main thread busy: ${median(mainThread).toFixed(2)} s`);
console.log(`  tolvanex-play: ${median(nativeCpu).toFixed(3)} s`);
console.log(`frames painted per typed key: ${median(framesPerKey).toFixed(2)}`);
// the computations that some keys start (a fit, a plot) are in the slowest
const sorted = [...keyToFrame].sort((a, b) => a - b);
const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
console.log(`from a key to the frame that shows it, ms: median ${at(0.5).toFixed(1)}, ` +
            `90% ${at(0.9).toFixed(1)}, slowest ${sorted[sorted.length - 1].toFixed(1)} (${sorted.length} keys)`);
