// The page around the program: the canvas and its scale, the text copy of
// the screen and what it announces, keys, tones, and the session's folder:
// held by one tab at a time (holder.js), kept file by file (folder.js,
// storage.js), shown in the Files panel (panel.js). The program calls in
// through Module.tolvanexPage (page_bridge.cpp); window.tolvanex shows the
// page's state to a curious user or a test.
Module.tolvanexPage = (() => {
    const $ = (id) => document.getElementById(id);
    const keys = [];
    let keyWaiter = null;
    let sleepWaiter = null;
    let audio = null;
    let blinkFrozen = false;
    const stats = {
        keyWaits: 0,      // times the program waited for a key
        waiting: false,   // it waits now
        keysTaken: 0,     // keys the program took
        framesPainted: 0, // frames that changed the canvas
        firstScreenMs: null,
        sessionsEnded: 0,
        keyToFrameMs: [], // from a key to the frame that next changed the canvas (the latest 1000)
    };
    let keyAt = null;

    // --- the session and the folder ------------------------------------------------
    // A session runs from its first key to its closing; leaving the page then
    // asks first. gone: why the page let the session go (no key comes again).
    let sessionKeys = 0, sessionOver = false, gone = null;
    function sessionRunning() {
        return !gone && !sessionOver && stats.keysTaken > sessionKeys;
    }

    // --- keys --------------------------------------------------------------
    function wake(result = 1) {
        if (keyWaiter) {
            const resume = keyWaiter;
            keyWaiter = null;
            resume(result);
        }
    }
    function push(key) {
        keys.push(key);
        wake();
        if (key === -2 && sleepWaiter) sleepWaiter();
    }
    // Keys typed into a field of the panel, or in one of the page's dialogs,
    // are theirs; every other key is the session's, whatever has the focus.
    function editable(target) {
        return target && target.closest && !!target.closest('input, textarea, select, [contenteditable], dialog');
    }
    function onKeyDown(event) {
        if (event.isComposing || editable(event.target) || gone || !$('holder-note').hidden) return;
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
        if (document.activeElement !== canvas) canvas.focus();
        keyAt = event.timeStamp;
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
    // graphics pixels 2x2. The scale is the largest whole one that fits;
    // where none fits (a phone) the largest that fits, nearest neighbour.
    // Where the panel and a screen of scale 1 do not fit side by side, the
    // panel goes below the screen.
    const source = document.createElement('canvas');
    let canvas, context, scale = 0, imageWidth = 0, imageHeight = 0;
    function fit() {
        const ratio = window.devicePixelRatio || 1;
        // the window less the heading above the screen
        const heading = $('top') ? $('top').getBoundingClientRect().height : 0;
        const width = document.documentElement.clientWidth, height = window.innerHeight - heading;
        const page = $('page'), area = $('screen-area');
        // the panel's width beside the screen (shell.html: 18.5rem)
        const rem = parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
        const sideWidth = width - 18.5 * rem;
        const sideBySide = sideWidth * ratio >= 640;
        page.classList.toggle('stacked', !sideBySide);
        const areaWidth = (sideBySide ? sideWidth : width) * ratio, areaHeight = height * ratio;
        // a whole factor that leaves the screen smaller than at scale 1 on a
        // common display (a phone's dense one) gives way to the fraction
        const fits = Math.min(areaWidth / 640, areaHeight / 400);
        const next = Math.floor(fits) >= Math.max(1, ratio) ? Math.floor(fits) : fits;
        area.style.height = sideBySide ? '' : Math.floor(400 * next) / ratio + 'px';
        if (next === scale && context) return;
        scale = next;
        canvas.width = Math.floor(640 * scale);
        canvas.height = Math.floor(400 * scale);
        canvas.style.width = canvas.width / ratio + 'px';
        canvas.style.height = canvas.height / ratio + 'px';
        context = canvas.getContext('2d', { alpha: false });
        context.imageSmoothingEnabled = false;
        context.fillStyle = '#000';
        context.fillRect(0, 0, canvas.width, canvas.height);
        if (imageWidth > 0) blit(0, 0, imageWidth, imageHeight);
    }
    function blit(x, y, w, h) {
        // a scale below 1 maps no whole rectangle onto whole pixels: all of it
        const sx = canvas.width / imageWidth, sy = canvas.height / imageHeight;
        if (scale < 1) {
            context.drawImage(source, 0, 0, imageWidth, imageHeight, 0, 0, canvas.width, canvas.height);
            return;
        }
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
            if (keyAt !== null && stats.keyToFrameMs.push(now - keyAt) > 1000) stats.keyToFrameMs.shift();
            keyAt = null;
        }
        requestAnimationFrame(frame);
    }

    // --- the screen as text ------------------------------------------------------
    // The copy shows the 25 rows (at a plot, the text on its page); at each
    // key wait the live region says what changed, without the frames: a new
    // prompt or message, not the echo of each typed key; a new plot by its
    // title.
    let cellText = '', lines = [], plot = false;
    let announced = [], announcedPlot = false;
    function showText(text, plotText) {
        cellText = text;
        plot = plotText.length > 0;
        const shown = plot ? plotText : text;
        $('screen-text').textContent = shown;
        lines = shown.split('\n').slice(0, 25);
    }
    const kFrame = /[\u2500-\u259f]/;
    function plain(line) {
        return line.replace(/[\u2500-\u259f]/g, ' ').replace(/\s+/g, ' ').trim();
    }
    // What changed on a row: the stretch between its first and last changed
    // characters, widened to the frames around it (the window it is in).
    function changedStretch(now, old) {
        const a = Array.from(now), b = Array.from(old);
        let first = 0, last = Math.max(a.length, b.length) - 1;
        while (first <= last && a[first] === b[first]) ++first;
        while (last >= first && a[last] === b[last]) --last;
        if (first > last) return '';
        while (first > 0 && !kFrame.test(a[first]) && !kFrame.test(a[first - 1])) --first;
        while (last < a.length - 1 && !kFrame.test(a[last]) && !kFrame.test(a[last + 1])) ++last;
        return plain(a.slice(first, last + 1).join(''));
    }
    function news() {
        let words = '';
        if (plot && !announcedPlot) {
            words = 'Plot: ' + lines.map(plain).filter((line) => line !== '').join(' ');
        } else {
            const rows = [];
            lines.forEach((line, i) => {
                const old = i < announced.length ? announced[i] : '';
                if (line !== old) rows.push({ line: plain(line), old: plain(old), stretch: changedStretch(line, old) });
            });
            // an answer typed or rubbed out on a row that held text already
            const echo = rows.every((row) => row.old !== '' && row.line !== '' &&
                                    (row.line.startsWith(row.old) || row.old.startsWith(row.line)));
            // text that only moved (a window scrolled) is not news
            const before = announced.map(plain).join('\n');
            if (!echo) words = rows.map((row) => row.stretch).filter((text) => text !== '' && !before.includes(text)).join('\n');
        }
        announced = lines.slice();
        announcedPlot = plot;
        return words;
    }
    function atKeyWait() {
        stats.keyWaits++;
        tvxFolder.store();
        noteOpenFiles();
        const words = news();
        if (words) $('screen-news').textContent = words;
        tvxPanel.refresh();
    }

    // --- the folder --------------------------------------------------------------------
    // Which files a session was writing when its page went, so that the next
    // load can say why they lack their last lines.
    const kCutSession = 'tolvanex-cut-session';
    let openFiles = '';
    function noteOpenFiles() {
        if (!tvxStorage.holds()) return;
        const dir = tvxFolder.directory() + '/';
        const names = FS.streams.filter((s) => s && (s.flags & 3) !== 0 && s.path && s.path.startsWith(dir))
            .map((s) => s.path.slice(dir.length)).filter((name) => !name.startsWith('.')).sort().join(' ');
        if (names === openFiles) return;
        openFiles = names;
        if (names) localStorage.setItem(kCutSession, names);
        else localStorage.removeItem(kCutSession);
    }
    function sayCutSession() {
        const names = localStorage.getItem(kCutSession);
        if (!names) return;
        localStorage.removeItem(kCutSession);
        // a history or new-data file ends with the q line the session writes at Q
        const unended = names.split(' ').filter((name) => /\.(hst|new)$/i.test(name));
        tvxPanel.notice('The last session here did not end by itself (its tab was closed, reloaded or taken ' +
                        'over); every record it accepted is kept.' + (unended.length === 0 ? '' :
                        ` ${unended.join(', ')} ${unended.length > 1 ? 'end' : 'ends'} after the last value ` +
                        'typed, without the q line that ends a file at Q.'));
    }

    function showHolderNote(text, button) {
        const note = $('holder-note');
        $('holder-text').textContent = text;
        $('take-over').hidden = !button;
        note.hidden = false;
        $('page').classList.add('noted');
        $('panel').inert = true;
        $('screen-news').textContent = text;
        if (button) $('take-over').focus();
    }
    function hideHolderNote() {
        $('holder-note').hidden = true;
        $('page').classList.remove('noted');
        $('panel').inert = false;
    }
    function busy() {
        showHolderNote('TolVanex is open in another tab of this browser (or in another copy of this page), ' +
                       'which holds the session’s files: one session at a time keeps them whole. Take over ' +
                       'here, and that tab stores everything it wrote and stops taking keys. Or close that ' +
                       'tab: this one then starts by itself.', true);
    }
    function takeOver() {
        if (gone) {
            // a stopped tab starts again from the stored files
            sessionStorage.setItem('tolvanex-take-over', '1');
            location.reload();
            return;
        }
        showHolderNote('Asking the other tab to store its files and let go…', false);
        tvxHolder.takeOver();
    }
    async function mountStorage(dir) {
        const asked = sessionStorage.getItem('tolvanex-take-over');
        sessionStorage.removeItem('tolvanex-take-over');
        const holding = tvxHolder.acquire({ busy: asked ? () => {} : busy, asked: () => letSessionGo('asked'),
                                            lost: () => letSessionGo('lost') });
        if (asked) tvxHolder.takeOver();
        await holding;
        hideHolderNote();
        // a tab that hangs keeps the storage busy until it is closed
        const stuck = setTimeout(() => showHolderNote('The other tab does not answer and keeps the browser’s ' +
            'storage busy: close that tab, and this one starts by itself.', false), 3000);
        try {
            await tvxFolder.mount(dir, tvxHolder.token, { onLost: () => letSessionGo('lost'),
                                                          onChanged: storageState });
            clearTimeout(stuck);
            hideHolderNote();
        } catch (error) {
            clearTimeout(stuck);
            hideHolderNote();
            storageFailure = 'This browser keeps no files here (' + (error.message || error) +
                '). The session runs, but its files go with the tab: download them.';
        }
        mounted = true;
        sayCutSession();
        tvxPanel.refresh();
        storageState();
    }
    let mounted = false, storageFailure = null;
    function storageState() {
        if (storageFailure) $('storage-state').textContent = storageFailure;
        else tvxPanel.storageState();
    }

    // The page lets the session go: no key comes again, so the session ends
    // as when a terminal goes away (files closed; the program calls
    // sessionEnded). Asked to by another tab, this tab then stores everything
    // and lets the folder go; when the folder was taken from it, it only says so.
    let letGoTimer = null;
    function letSessionGo(why) {
        if (gone) return;
        gone = why;
        keys.length = 0;
        wake(0);
        if (sleepWaiter) sleepWaiter();
        if (sessionOver || !mounted) finishLettingGo();
        // a program busy in a computation without a poll still lets go
        else letGoTimer = setTimeout(finishLettingGo, 2000);
    }
    let letGoDone = false;
    async function finishLettingGo() {
        clearTimeout(letGoTimer);
        if (letGoDone) return;
        letGoDone = true;
        if (gone === 'asked') {
            tvxFolder.store();
            await tvxStorage.flush();
            tvxStorage.letGo();
            tvxHolder.letGo();
        }
        const at = new Date().toLocaleTimeString([], { hour: '2-digit', minute: '2-digit' });
        showHolderNote(gone === 'asked'
            ? `This tab has stopped: another tab took over the session’s files at ${at}, once this one had ` +
              'stored everything it wrote.'
            : `This tab has stopped: another tab took the session’s files over at ${at}. What this tab ` +
              'wrote before is stored.', true);
    }

    function leaving(event) {
        if (!sessionRunning()) return;
        event.preventDefault();
        event.returnValue = '';
    }
    function hidden() {
        // everything written is in the journal before the page can go
        if (tvxStorage.holds()) tvxFolder.store();
    }

    // --- between sessions ------------------------------------------------------
    function sessionEnded(status, failure) {
        const note = $('session-end');
        if (status < 0) {
            note.hidden = true;
            sessionOver = false;
            sessionKeys = stats.keysTaken;
            return;
        }
        sessionOver = true;
        tvxFolder.store();
        if (gone) {
            finishLettingGo();
            return;
        }
        noteOpenFiles();
        tvxPanel.refresh();
        note.textContent = (failure ? 'The session failed: ' + failure + '. ' : '') +
            `The session has ended (status ${status}). Press a key for a new session.`;
        note.hidden = false;
        stats.sessionsEnded++;
    }
    function syncNow() {
        tvxFolder.store();
        return tvxStorage.flush();
    }

    // --- start ------------------------------------------------------------------
    function frameReady() {
        canvas = $('screen');
        fit();
        // the layout changes with the window
        window.addEventListener('resize', fit);
        if (window.ResizeObserver) new ResizeObserver(fit).observe(document.body);
        window.addEventListener('keydown', onKeyDown, true);
        window.addEventListener('beforeunload', leaving);
        window.addEventListener('pagehide', hidden);
        document.addEventListener('visibilitychange', () => { if (document.hidden) hidden(); });
        $('take-over').addEventListener('click', takeOver);
        tvxPanel.init(() => canvas.focus());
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
        // the 25 rows as tolvanex-play shows them (blank at a plot)
        screenText: () => cellText,
        copyText: () => $('screen-text').textContent,
        news: () => $('screen-news').textContent,
        files: () => tvxFolder.list(),
        readFile: (name) => tvxFolder.read(name),
        storage: tvxStorage,
        holds: () => tvxStorage.holds(),
        gone: () => gone,
        sessionRunning,
        freezeBlink(frozen) {
            blinkFrozen = !!frozen;
            _tvx_freeze_blink(blinkFrozen ? 1 : 0);
        },
        scale: () => scale,
    };

    return {
        waitForKey() {
            if (gone) return Promise.resolve(0);
            if (keys.length > 0) return Promise.resolve(1);
            stats.waiting = true;
            for (const waiter of keyWaitWatchers.splice(0)) waiter();
            return new Promise((resolve) => { keyWaiter = resolve; }).then((result) => {
                stats.waiting = false;
                return result;
            });
        },
        takeKey() {
            if (keys.length === 0 || gone) return -1;
            stats.keysTaken++;
            return keys.shift();
        },
        keyboardGone: () => (gone ? 1 : 0),
        sleep(ms) {
            tvxFolder.store();
            if (gone) return Promise.resolve();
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
        scheduleSync: () => tvxFolder.touch(),
        tone, showText, atKeyWait, sessionEnded, mountStorage, syncNow, frameReady,
    };
})();
