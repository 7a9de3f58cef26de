// Debian's chromium, headless, driven through the DevTools protocol over
// --remote-debugging-pipe: JSON messages ended by NUL on file descriptors 3
// (to the browser) and 4 (from it), so that no WebSocket client is needed.
// Also the page's own steps: typing keys as the program waits for them,
// reading the canvas, downloading from the file panel.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

export class Browser {
    static async launch({ width = 1280, height = 900 } = {}) {
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tvx-chromium-'));
        const args = [
            '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--disable-extensions', '--mute-audio', '--hide-scrollbars',
            '--autoplay-policy=no-user-gesture-required',
            `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
            '--remote-debugging-pipe', 'about:blank',
        ];
        // the sandbox needs user namespaces that root does not get
        if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
        const child = spawn(process.env.CHROMIUM || 'chromium', args,
                            { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
        let log = '';
        child.stderr.on('data', (d) => { log += d; });
        const browser = new Browser(child, profile, () => log);
        await browser.attach();
        return browser;
    }

    constructor(child, profile, log) {
        this.child = child;
        this.profile = profile;
        this.log = log;
        this.nextId = 1;
        this.pending = new Map();
        this.listeners = [];
        let buffer = Buffer.alloc(0);
        child.stdio[4].on('data', (chunk) => {
            buffer = Buffer.concat([buffer, chunk]);
            let end;
            while ((end = buffer.indexOf(0)) >= 0) {
                const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
                buffer = buffer.subarray(end + 1);
                this.receive(message);
            }
        });
        this.exited = new Promise((resolve) => child.on('exit', resolve));
    }

    receive(message) {
        if (message.id !== undefined && this.pending.has(message.id)) {
            const { resolve, reject, method } = this.pending.get(message.id);
            this.pending.delete(message.id);
            if (message.error) reject(new Error(`${method}: ${message.error.message}`));
            else resolve(message.result);
            return;
        }
        for (const listener of this.listeners) listener(message);
    }

    send(method, params = {}, sessionId = this.sessionId) {
        const id = this.nextId++;
        const message = { id, method, params };
        if (sessionId) message.sessionId = sessionId;
        this.child.stdio[3].write(JSON.stringify(message) + '\0');
        return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
    }

    async attach() {
        const { targetInfos } = await this.send('Target.getTargets', {}, null);
        const page = targetInfos.find((t) => t.type === 'page');
        this.tab = await this.attachTab(page.targetId);
        this.sessionId = this.tab.sessionId;
    }

    async attachTab(targetId) {
        const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true }, null);
        const tab = new Tab(this, targetId, sessionId);
        await tab.enable();
        return tab;
    }

    // Another tab of the same browser (the same storage), at url.
    async openTab(url) {
        const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' }, null);
        const tab = await this.attachTab(targetId);
        if (url) await tab.goto(url);
        return tab;
    }

    // The first tab's.
    get pageErrors() { return this.tab.pageErrors; }
    get dialogs() { return this.tab.dialogs; }
    goto(url) { return this.tab.goto(url); }
    reload() { return this.tab.reload(); }
    once(method) { return this.tab.once(method); }
    evaluate(expression) { return this.tab.evaluate(expression); }
    waitFor(expression, what, timeout) { return this.tab.waitFor(expression, what, timeout); }

    async close() {
        try { await this.send('Browser.close', {}, null); } catch (e) { /* gone already */ }
        await Promise.race([this.exited, new Promise((r) => setTimeout(r, 3000))]);
        if (this.child.exitCode === null) this.child.kill();
        fs.rmSync(this.profile, { recursive: true, force: true });
    }
}

// One tab: its own page, errors and dialogs (a "leave site?" question is
// answered yes unless acceptDialogs is false); a Browser stands for its
// first tab.
export class Tab {
    constructor(browser, targetId, sessionId) {
        this.browser = browser;
        this.targetId = targetId;
        this.sessionId = sessionId;
        this.pageErrors = [];
        this.dialogs = [];
        this.acceptDialogs = true;
    }

    get listeners() { return this.browser.listeners; }

    send(method, params = {}, sessionId = this.sessionId) {
        return this.browser.send(method, params, sessionId);
    }

    async enable() {
        this.listeners.push((m) => {
            if (m.sessionId !== this.sessionId) return;
            if (m.method === 'Runtime.exceptionThrown')
                this.pageErrors.push(m.params.exceptionDetails.exception?.description ??
                                     m.params.exceptionDetails.text);
            if (m.method === 'Page.javascriptDialogOpening') {
                this.dialogs.push(m.params);
                if (this.acceptDialogs) this.send('Page.handleJavaScriptDialog', { accept: true }).catch(() => {});
            }
        });
        await this.send('Page.enable');
        await this.send('Runtime.enable');
    }

    async goto(url) {
        const loaded = this.once('Page.loadEventFired');
        await this.send('Page.navigate', { url });
        await loaded;
    }

    async reload() {
        const loaded = this.once('Page.loadEventFired');
        await this.send('Page.reload', { ignoreCache: true });
        await loaded;
    }

    once(method) {
        return new Promise((resolve) => {
            const listener = (m) => {
                if (m.method !== method || m.sessionId !== this.sessionId) return;
                this.listeners.splice(this.listeners.indexOf(listener), 1);
                resolve(m.params);
            };
            this.listeners.push(listener);
        });
    }

    async evaluate(expression) {
        const { result, exceptionDetails } = await this.send('Runtime.evaluate',
            { expression, returnByValue: true, awaitPromise: true });
        if (exceptionDetails)
            throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
        return result.value;
    }

    async waitFor(expression, what, timeout = 20000) {
        const start = Date.now();
        for (;;) {
            const value = await this.evaluate(expression);
            if (value) return value;
            if (this.pageErrors.length > 0) throw new Error(`page error: ${this.pageErrors.join('\n')}`);
            if (Date.now() - start > timeout) {
                const screen = await this.evaluate('window.tolvanex ? tolvanex.screenText() : ""');
                throw new Error(`timed out waiting for ${what}; screen:\n${screen}`);
            }
            await new Promise((r) => setTimeout(r, 5));
        }
    }

    // Closes the tab at once, as its window's close button does.
    close() {
        return this.send('Target.closeTarget', { targetId: this.targetId }, null);
    }
}

// --- the page ---------------------------------------------------------------

// The program waits for a key and has none queued.
export const kIdle = 'window.tolvanex && tolvanex.stats.waiting && tolvanex.pendingKeys() === 0';

export async function openPage(browser, url) {
    await browser.goto(url);
    await browser.waitFor(kIdle, 'the first key wait');
}

// Key scripts as tolvanex-play reads them: text as it stands, named keys in
// braces. Each event is what the DevTools protocol dispatches.
const kNamedKeys = {
    Enter: { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
    Esc: { key: 'Escape', code: 'Escape', keyCode: 27 },
    Backspace: { key: 'Backspace', code: 'Backspace', keyCode: 8 },
    Tab: { key: 'Tab', code: 'Tab', keyCode: 9 },
    Space: { key: ' ', code: 'Space', keyCode: 32, text: ' ' },
    Up: { key: 'ArrowUp', code: 'ArrowUp', keyCode: 38 },
    Down: { key: 'ArrowDown', code: 'ArrowDown', keyCode: 40 },
    Left: { key: 'ArrowLeft', code: 'ArrowLeft', keyCode: 37 },
    Right: { key: 'ArrowRight', code: 'ArrowRight', keyCode: 39 },
    Home: { key: 'Home', code: 'Home', keyCode: 36 },
    End: { key: 'End', code: 'End', keyCode: 35 },
    PgUp: { key: 'PageUp', code: 'PageUp', keyCode: 33 },
    PgDn: { key: 'PageDown', code: 'PageDown', keyCode: 34 },
    Insert: { key: 'Insert', code: 'Insert', keyCode: 45 },
    Delete: { key: 'Delete', code: 'Delete', keyCode: 46 },
    Interrupt: { key: 'c', code: 'KeyC', keyCode: 67, modifiers: 2 },
    'Ctrl-U': { key: 'u', code: 'KeyU', keyCode: 85, modifiers: 2 },
};
for (let n = 1; n <= 10; ++n) kNamedKeys[`F${n}`] = { key: `F${n}`, code: `F${n}`, keyCode: 111 + n };

export function parseKeys(script) {
    const events = [];
    for (let i = 0; i < script.length; ++i) {
        const c = script[i];
        if (c === '\n' || c === '\r') continue;
        if (c === '{') {
            const close = script.indexOf('}', i);
            const name = script.slice(i + 1, close);
            i = close;
            if (!kNamedKeys[name]) throw new Error(`no key {${name}}`);
            events.push(kNamedKeys[name]);
            continue;
        }
        const upper = c.toUpperCase() !== c.toLowerCase() && c === c.toUpperCase();
        const keyCode = /[a-z]/i.test(c) ? c.toUpperCase().charCodeAt(0) : /[0-9]/.test(c) ? c.charCodeAt(0) : 0;
        events.push({ key: c, text: c, keyCode, modifiers: upper ? 8 : 0 });
    }
    return events;
}

// Presses and releases one key the way a keyboard does.
export async function dispatchKey(browser, event) {
    const common = { key: event.key, code: event.code ?? '', windowsVirtualKeyCode: event.keyCode ?? 0,
                     modifiers: event.modifiers ?? 0 };
    await browser.send('Input.dispatchKeyEvent',
                       { type: event.text ? 'keyDown' : 'rawKeyDown', text: event.text, ...common });
    await browser.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
}

// Types one key and waits until the program has taken it and waits for
// the next.
export async function typeKey(browser, event) {
    const before = await browser.evaluate('tolvanex.stats.keyWaits');
    await dispatchKey(browser, event);
    const waited = await Promise.race([browser.evaluate(`tolvanex.nextKeyWait(${before})`),
                                       new Promise((r) => setTimeout(r, 20000))]);
    if (waited === undefined) {
        const screen = await browser.evaluate('tolvanex.screenText()');
        throw new Error(`no key wait after the key ${event.key}; screen:\n${screen}`);
    }
}

export async function typeScript(browser, script) {
    for (const event of parseKeys(script)) await typeKey(browser, event);
}

// Chromium lets a page start about ten downloads a second.
const recentDownloads = [];
async function paceDownloads() {
    const now = Date.now();
    while (recentDownloads.length > 0 && now - recentDownloads[0] > 1100) recentDownloads.shift();
    if (recentDownloads.length >= 8) await new Promise((r) => setTimeout(r, 1100 - (now - recentDownloads[0])));
    recentDownloads.push(Date.now());
}

// A user's click of the mouse on the element at selector, a browser's or a
// tab's (the browser lets only those open a tab or start a download); false
// when there is no such element, or with visible none that shows.
export async function clickAt(target, selector, { visible = false } = {}) {
    const box = await target.evaluate(`(() => {
        const element = document.querySelector(${JSON.stringify(selector)});
        if (!element || (${visible} && element.offsetParent === null)) return null;
        element.scrollIntoView({ block: 'center' });
        const r = element.getBoundingClientRect();
        return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; })()`);
    if (!box) return false;
    for (const type of ['mousePressed', 'mouseReleased'])
        await target.send('Input.dispatchMouseEvent', { type, ...box, button: 'left', clickCount: 1 });
    return true;
}

// Puts files into the panel's upload control, as a user's choice of them.
export async function chooseUploads(target, files) {
    const { root } = await target.send('DOM.getDocument');
    const { nodeId } = await target.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#upload' });
    await target.send('DOM.setFileInputFiles', { nodeId, files });
}

// Lets downloads go into folder, and starts a download by startIt (a click): its
// end state ('completed', or 'no answer' after 10 s).
export async function downloadByClick(browser, folder, startIt) {
    await browser.send('Browser.setDownloadBehavior',
                       { behavior: 'allow', downloadPath: folder, eventsEnabled: true }, null);
    const done = new Promise((resolve) => {
        const listener = (m) => {
            if (m.method === 'Browser.downloadProgress' && m.params.state !== 'inProgress') {
                browser.listeners.splice(browser.listeners.indexOf(listener), 1);
                resolve(m.params.state);
            }
        };
        browser.listeners.push(listener);
    });
    await startIt();
    return Promise.race([done, new Promise((r) => setTimeout(() => r('no answer'), 10000))]);
}

// Downloads a file through the panel's Download button into folder.
export async function download(browser, name, folder) {
    await paceDownloads();
    fs.mkdirSync(folder, { recursive: true });
    const target = path.join(folder, name);
    fs.rmSync(target, { force: true });
    // the user's click on the panel's button (chromium holds back downloads
    // that a page starts on its own after a few)
    const state = await downloadByClick(browser, folder, async () => {
        if (await clickAt(browser, `button[data-download=${JSON.stringify(name)}]`)) return;
        const listed = await browser.evaluate(`document.getElementById('file-list').textContent`);
        throw new Error(`the panel offers no ${name} to download; it lists: ${listed}`);
    });
    if (state !== 'completed') throw new Error(`download of ${name}: ${state} ${browser.pageErrors.join(' ')}`);
    return fs.readFileSync(target);
}

// What a test found wrong, counted: each check that fails, each run that
// threw, said on the standard error; the test ends with status 1 if any.
let failureCount = 0;
export function check(ok, what) {
    if (!ok) {
        failureCount++;
        console.error(`FAIL: ${what}`);
    }
}
export function caught(error) {
    failureCount++;
    console.error(`FAIL: ${error.stack}`);
}
export const failures = () => failureCount;

// Runs a part of a test in a browser of its own: what it throws is a
// failure, and so is an error in the page; the browser goes at the end.
export async function withBrowser(options, run) {
    const browser = await Browser.launch(options);
    try {
        await run(browser);
        check(browser.pageErrors.length === 0, `errors in the page: ${browser.pageErrors.join('\n')}`);
    } catch (error) {
        caught(error);
    } finally {
        await browser.close();
    }
}

// The canvas as the browser shows it: an RGBA picture of its box (the clip
// is in the document's coordinates, which a scrolled page moves).
export async function screenshotCanvas(browser) {
    const box = await browser.evaluate(`(() => { const r = document.getElementById('screen')
        .getBoundingClientRect(); return { x: r.x + window.scrollX, y: r.y + window.scrollY,
                                           width: r.width, height: r.height }; })()`);
    const { data } = await browser.send('Page.captureScreenshot',
                                        { format: 'png', clip: { ...box, scale: 1 } });
    return decodePng(Buffer.from(data, 'base64'));
}

// --- PNG ---------------------------------------------------------------------

// A PNG file as { width, height, rgba }: 8-bit RGB and RGBA, and palette
// images of 1 to 8 bits, which is what chromium and libpng write here.
export function decodePng(bytes) {
    let offset = 8, width, height, depth, type, palette = null, transparency = null;
    const idat = [];
    while (offset < bytes.length) {
        const length = bytes.readUInt32BE(offset);
        const kind = bytes.toString('latin1', offset + 4, offset + 8);
        const body = bytes.subarray(offset + 8, offset + 8 + length);
        if (kind === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            depth = body[8];
            type = body[9];
            if (body[12] !== 0) throw new Error('interlaced PNG');
        } else if (kind === 'PLTE') palette = body;
        else if (kind === 'tRNS') transparency = body;
        else if (kind === 'IDAT') idat.push(body);
        offset += 12 + length;
    }
    const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
    const bitsPerPixel = channels * depth;
    const stride = Math.ceil(width * bitsPerPixel / 8);
    const step = Math.max(1, bitsPerPixel / 8);
    const raw = zlib.inflateSync(Buffer.concat(idat));
    const lines = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; ++i) {
            const a = i >= step ? lines[y * stride + i - step] : 0;
            const b = y > 0 ? lines[(y - 1) * stride + i] : 0;
            const c = y > 0 && i >= step ? lines[(y - 1) * stride + i - step] : 0;
            let value = line[i];
            if (filter === 1) value += a;
            else if (filter === 2) value += b;
            else if (filter === 3) value += (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            lines[y * stride + i] = value & 0xFF;
        }
    }
    const rgba = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const o = (y * width + x) * 4;
            if (type === 3 || (type === 0 && depth < 8)) {
                const bit = x * depth;
                const index = (lines[y * stride + (bit >> 3)] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
                if (type === 3) {
                    rgba[o] = palette[index * 3];
                    rgba[o + 1] = palette[index * 3 + 1];
                    rgba[o + 2] = palette[index * 3 + 2];
                    rgba[o + 3] = transparency && index < transparency.length ? transparency[index] : 255;
                } else {
                    rgba[o] = rgba[o + 1] = rgba[o + 2] = index * 255 / ((1 << depth) - 1);
                    rgba[o + 3] = 255;
                }
            } else {
                const p = y * stride + x * channels;
                if (depth !== 8) throw new Error('PNG of 16 bits');
                const grey = channels <= 2;
                rgba[o] = lines[p];
                rgba[o + 1] = grey ? lines[p] : lines[p + 1];
                rgba[o + 2] = grey ? lines[p] : lines[p + 2];
                rgba[o + 3] = channels === 4 ? lines[p + 3] : channels === 2 ? lines[p + 1] : 255;
            }
        }
    }
    return { width, height, rgba };
}
