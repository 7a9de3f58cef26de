// The page around the program: the canvas and its scale, the text copy of
// the screen, keys, tones, the session's folder in IndexedDB and the file
// panel. The program calls in through Module.tolvanexPage (page_bridge.cpp);
// window.tolvanex shows the page's state to a curious user or a test.
Module.tolvanexPage = (() => {
    const $ = (id) => document.getElementById(id);
    const keys = [];
    let keyWaiter = null;
    let sleepWaiter = null;
    let directory = null;
    let audio = null;
    let blinkFrozen = false;
    const stats = {
        keyWaits: 0,      // times the program waited for a key
        waiting: false,   // it waits now
        keysTaken: 0,     // keys the program took
        framesPainted: 0, // frames that changed the canvas
        firstScreenMs: null,
        syncs: 0,
        syncError: null,
    };

    // --- keys --------------------------------------------------------------
    function wake() {
        if (keyWaiter) {
            const resume = keyWaiter;
            keyWaiter = null;
            resume();
        }
    }
    function push(key) {
        keys.push(key);
        wake();
        if (key === -2 && sleepWaiter) sleepWaiter();
    }
    // the panel and the page's dialogs (help) keep their keys
    function inPanel(target) {
        return target && target.closest && target.closest('#panel, dialog');
    }
    function onKeyDown(event) {
        if (event.isComposing || inPanel(event.target)) return;
        // Ctrl-C over a selection of the screen's text copies it
        if (event.ctrlKey && (event.key === 'c' || event.key === 'C') &&
            String(window.getSelection()).length > 0) return;
        // a direct call: the runtime's ccall would wait for the suspended program
        stringToUTF8(event.key, _tvx_key_name_buffer(), 64);
        const key = _tvx_browser_key(event.ctrlKey, event.altKey || event.metaKey, event.shiftKey);
        if (key === 0) return;
        event.preventDefault();
        event.stopPropagation();
        startAudio();
        push(key);
    }

    // --- sound ---------------------------------------------------------------
    function startAudio() {
        if (audio || !window.AudioContext) return;
        try { audio = new AudioContext(); } catch (e) { audio = null; }
    }
    function tone(hertz, ms) {
        startAudio();
        if (!audio || hertz <= 0 || ms <= 0) return;
        const oscillator = audio.createOscillator();
        const gain = audio.createGain();
        oscillator.type = 'square';
        oscillator.frequency.value = hertz;
        gain.gain.value = 0.05;
        oscillator.connect(gain).connect(audio.destination);
        oscillator.start();
        oscillator.stop(audio.currentTime + ms / 1000);
    }

    // --- the canvas ------------------------------------------------------------
    // The screen is 640x400 device pixels at scale 1: text pixels are 1x2,
    // graphics pixels 2x2; the scale is the largest whole one that fits.
    const source = document.createElement('canvas');
    let canvas, context, scale = 1, imageWidth = 0, imageHeight = 0;
    function fit() {
        const area = $('screen-area');
        const ratio = window.devicePixelRatio || 1;
        const width = area.clientWidth * ratio, height = area.clientHeight * ratio;
        const next = Math.max(1, Math.floor(Math.min(width / 640, height / 400)));
        if (next === scale && context) return;
        scale = next;
        canvas.width = 640 * scale;
        canvas.height = 400 * scale;
        canvas.style.width = canvas.width / ratio + 'px';
        canvas.style.height = canvas.height / ratio + 'px';
        context = canvas.getContext('2d', { alpha: false });
        context.imageSmoothingEnabled = false;
        context.fillStyle = '#000';
        context.fillRect(0, 0, canvas.width, canvas.height);
        if (imageWidth > 0) blit(0, 0, imageWidth, imageHeight);
    }
    function blit(x, y, w, h) {
        const sx = canvas.width / imageWidth, sy = canvas.height / imageHeight;
        context.drawImage(source, x, y, w, h, x * sx, y * sy, w * sx, h * sy);
    }
    function frame(now) {
        const at = _tvx_paint_frame(now) >> 2;
        const [x, y, w, h, width, height, rgba, frames] = HEAP32.subarray(at, at + 8);
        if (w > 0) {
            if (width !== imageWidth || height !== imageHeight) {
                imageWidth = source.width = width;
                imageHeight = source.height = height;
            }
            const rows = new Uint8ClampedArray(HEAPU8.buffer, rgba + y * width * 4, width * h * 4);
            source.getContext('2d').putImageData(new ImageData(rows, width, h), 0, y, x, 0, w, h);
            blit(x, y, w, h);
            stats.framesPainted = frames;
            if (stats.firstScreenMs === null) stats.firstScreenMs = performance.now();
        }
        requestAnimationFrame(frame);
    }

    // --- the screen as text ------------------------------------------------------
    let lines = [], announced = [];
    function showText(text) {
        $('screen-text').textContent = text;
        lines = text.split('\n').slice(0, 25);
    }
    function atKeyWait() {
        stats.keyWaits++;
        const changed = lines.filter((line, i) => line !== announced[i] && line.trim() !== '');
        announced = lines.slice();
        if (changed.length > 0) $('screen-news').textContent = changed.map((l) => l.trim()).join('\n');
        listFiles();
    }

    // --- the session's folder ------------------------------------------------------
    let syncing = null, unsynced = false;
    function sync() {
        if (syncing) return syncing.then(() => (unsynced ? sync() : undefined));
        if (!unsynced) return Promise.resolve();
        unsynced = false;
        syncing = new Promise((resolve) => FS.syncfs(false, (error) => {
            stats.syncs++;
            stats.syncError = error ? String(error) : null;
            $('storage-state').textContent = error
                ? 'The browser did not keep the last changes: ' + error
                : 'Kept in this browser.';
            syncing = null;
            resolve();
        }));
        return syncing.then(() => (unsynced ? sync() : undefined));
    }
    function scheduleSync() {
        unsynced = true;
        if (!syncing) setTimeout(sync, 0);
    }
    function mountStorage(dir) {
        directory = dir;
        FS.mkdir(dir);
        FS.mount(IDBFS, {}, dir);
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
        return new Promise((resolve) => FS.syncfs(true, (error) => {
            if (error) $('storage-state').textContent = 'The browser keeps no files here: ' + error;
            listFiles();
            resolve();
        }));
    }
    function files() {
        if (!directory) return [];
        return FS.readdir(directory)
            .filter((name) => name !== '.' && name !== '..')
            .map((name) => ({ name, stat: FS.stat(directory + '/' + name) }))
            .filter((f) => FS.isFile(f.stat.mode))
            .map((f) => ({ name: f.name, size: f.stat.size }))
            .sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
    }
    function readFile(name) {
        return FS.readFile(directory + '/' + name);
    }
    // The folder as the page's tools (tools.js) reach it: the files with
    // their sizes and times, one file's bytes, a file written.
    Module.tolvanexFolder = {
        list: () => files().map((f) =>
            Object.assign(f, { modified: FS.stat(directory + '/' + f.name).mtime.getTime() })),
        read: readFile,
        write(name, bytes) {
            FS.writeFile(directory + '/' + name, bytes);
            scheduleSync();
            listFiles();
        },
    };
    function download(name) {
        const url = URL.createObjectURL(new Blob([readFile(name)], { type: 'application/octet-stream' }));
        const link = document.createElement('a');
        link.href = url;
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
    }
    function remove(name) {
        FS.unlink(directory + '/' + name);
        scheduleSync();
        listFiles();
    }
    // A name as the session can open it: the last part of the path, no
    // leading dot.
    function safeName(name) {
        const base = name.split(/[\\/]/).pop().replace(/^\.+/, '');
        return base.length > 0 ? base : null;
    }
    async function upload(fileList) {
        for (const file of Array.from(fileList)) {
            const name = safeName(file.name);
            if (!name) continue;
            FS.writeFile(directory + '/' + name, new Uint8Array(await file.arrayBuffer()));
            // its time, by which the report picks the pictures of a session
            if (file.lastModified) FS.utime(directory + '/' + name, file.lastModified, file.lastModified);
        }
        scheduleSync();
        listFiles();
    }
    function sizeText(bytes) {
        return bytes < 10240 ? bytes + ' B' : Math.round(bytes / 1024) + ' KB';
    }
    function listFiles() {
        const list = $('file-list');
        if (!list || !directory) return;
        const shown = files();
        const signature = JSON.stringify(shown);
        if (list.dataset.signature === signature) return;
        list.dataset.signature = signature;
        list.replaceChildren();
        for (const f of shown) {
            const row = document.createElement('li');
            const label = document.createElement('span');
            label.className = 'file-name';
            label.textContent = f.name;
            const size = document.createElement('span');
            size.className = 'file-size';
            size.textContent = sizeText(f.size);
            const get = document.createElement('button');
            get.textContent = 'Download';
            get.dataset.download = f.name;
            get.title = 'Download ' + f.name;
            const drop = document.createElement('button');
            drop.textContent = 'Delete';
            drop.dataset.delete = f.name;
            drop.title = 'Delete ' + f.name + ' from this browser';
            row.append(label, size, get, drop, ...Module.tolvanexTools.rowControls(f.name));
            list.appendChild(row);
        }
        $('no-files').hidden = shown.length > 0;
    }
    function onPanelClick(event) {
        const button = event.target.closest('button');
        if (!button) return;
        if (button.dataset.download) download(button.dataset.download);
        if (button.dataset.delete) {
            // a second click within three seconds deletes
            if (button.dataset.armed) {
                remove(button.dataset.delete);
            } else {
                button.dataset.armed = '1';
                button.textContent = 'Sure?';
                setTimeout(() => { delete button.dataset.armed; button.textContent = 'Delete'; }, 3000);
                return;
            }
        }
        if (button.id === 'upload-button') $('upload').click();
        canvas.focus();
    }

    // --- between sessions ------------------------------------------------------
    function sessionEnded(status, failure) {
        const note = $('session-end');
        if (status < 0) {
            note.hidden = true;
            return;
        }
        note.textContent = (failure ? 'The session failed: ' + failure + '. ' : '') +
            `The session has ended (status ${status}). Press a key for a new session.`;
        note.hidden = false;
        stats.sessionsEnded = (stats.sessionsEnded || 0) + 1;
    }

    // --- start ------------------------------------------------------------------
    function frameReady() {
        canvas = $('screen');
        fit();
        // the screen's area changes with the window (and the panel's layout)
        if (window.ResizeObserver) new ResizeObserver(fit).observe($('screen-area'));
        else window.addEventListener('resize', fit);
        window.addEventListener('keydown', onKeyDown, true);
        $('panel').addEventListener('click', onPanelClick);
        $('upload').addEventListener('change', (event) => {
            upload(event.target.files).then(() => { event.target.value = ''; canvas.focus(); });
        });
        canvas.addEventListener('mousedown', () => canvas.focus());
        canvas.focus();
        requestAnimationFrame(frame);
    }

    // Resolved once the program waits for a key, after the key wait numbered
    // after, with no key queued.
    const keyWaitWatchers = [];
    function nextKeyWait(after) {
        return new Promise((resolve) => {
            const watch = () => {
                if (stats.waiting && keys.length === 0 && stats.keyWaits > after) resolve(stats.keyWaits);
                else keyWaitWatchers.push(watch);
            };
            watch();
        });
    }

    window.tolvanex = {
        stats,
        nextKeyWait,
        pendingKeys: () => keys.length,
        screenText: () => $('screen-text').textContent,
        files,
        readFile,
        freezeBlink(frozen) {
            blinkFrozen = !!frozen;
            _tvx_freeze_blink(blinkFrozen ? 1 : 0);
        },
        scale: () => scale,
    };

    return {
        waitForKey() {
            if (keys.length > 0) return Promise.resolve();
            stats.waiting = true;
            for (const waiter of keyWaitWatchers.splice(0)) waiter();
            return new Promise((resolve) => { keyWaiter = resolve; }).then(() => { stats.waiting = false; });
        },
        takeKey() {
            if (keys.length === 0) return -1;
            stats.keysTaken++;
            return keys.shift();
        },
        sleep(ms) {
            // a turn for the page without the timers' delay of a few milliseconds
            if (ms <= 0) return new Promise((resolve) => {
                const channel = new MessageChannel();
                channel.port1.onmessage = () => resolve();
                channel.port2.postMessage(0);
            });
            return new Promise((resolve) => {
                const done = () => { clearTimeout(timer); sleepWaiter = null; resolve(); };
                const timer = setTimeout(done, ms);
                sleepWaiter = done;
            });
        },
        tone, showText, atKeyWait, sessionEnded, mountStorage, scheduleSync, syncNow: sync, frameReady,
    };
})();
