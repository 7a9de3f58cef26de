// The page's tools beside the session: the example files, the import of a
// table, the session report, every file in one zip, the help, and the
// offline site's service worker. They reach the session's folder only
// through Module.tolvanexFolder (page.js: list, read, write); the import,
// the report and the zip are the program's own (page_tools.cpp), run on a
// copy of the folder in the page's memory, and what they write goes back
// into the folder.
Module.tolvanexTools = (() => {
    const $ = (id) => document.getElementById(id);
    const folder = () => Module.tolvanexFolder;
    const scratch = '/tmp/tolvanex-tools';
    const examples = '/examples';
    const timings = [];  // { tool, file, ms } of each run, for a curious user or a test

    function say(text, failed = false) {
        const news = $('tool-news');
        news.textContent = text;
        news.classList.toggle('failed', failed);
        news.hidden = text === '';
    }
    function backToScreen() {
        $('screen').focus();
    }

    // --- calls into the program ---------------------------------------------
    // The program's strings are NUL-ended UTF-8; the page hands its own in
    // through the program's buffer (a direct call: the session may be
    // suspended at a key wait, where the runtime's ccall would wait).
    const encoder = new TextEncoder(), decoder = new TextDecoder();
    function toBuffer(text) {
        const bytes = encoder.encode(text);
        const at = _tvx_tool_buffer(bytes.length + 1);
        HEAPU8.set(bytes, at);
        HEAPU8[at + bytes.length] = 0;
        return at;
    }
    function fromProgram(at) {
        let end = at;
        while (HEAPU8[end] !== 0) end++;
        return decoder.decode(HEAPU8.subarray(at, end));
    }
    // A tool's call, with its strings in the buffer: its status, and what
    // it said.
    function runProgram(call, ...strings) {
        if (strings.some((text) => text.includes('\x1f'))) {
            return { status: 2, output: '', errors: 'A choice holds a control character; type it again.' };
        }
        toBuffer(strings.join('\x1f'));
        const status = call();
        return { status, output: fromProgram(_tvx_tool_output()), errors: fromProgram(_tvx_tool_errors()) };
    }

    // --- a copy of the folder -----------------------------------------------
    function removeTree(path) {
        if (!FS.analyzePath(path).exists) return;
        for (const name of FS.readdir(path)) {
            if (name === '.' || name === '..') continue;
            const inner = path + '/' + name;
            if (FS.isDir(FS.stat(inner).mode)) removeTree(inner);
            else FS.unlink(inner);
        }
        FS.rmdir(path);
    }
    // The folder's files, with their times, in a fresh scratch folder: what
    // each held, by name.
    function copyFolder(into) {
        removeTree(into);
        FS.mkdirTree(into);
        const held = new Map();
        for (const file of folder().list()) {
            const bytes = folder().read(file.name);
            FS.writeFile(into + '/' + file.name, bytes);
            FS.utime(into + '/' + file.name, file.modified, file.modified);
            held.set(file.name, bytes);
        }
        return held;
    }
    function sameBytes(a, b) {
        if (a.length !== b.length) return false;
        for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
        return true;
    }
    // The files of the copy that a tool wrote or changed, written back into
    // the folder: their names.
    function keepWritten(from, held) {
        const written = [];
        for (const name of FS.readdir(from)) {
            const path = from + '/' + name;
            if (name === '.' || name === '..' || !FS.isFile(FS.stat(path).mode)) continue;
            const bytes = FS.readFile(path);
            if (held.has(name) && sameBytes(held.get(name), bytes)) continue;
            folder().write(name, bytes);
            written.push(name);
        }
        return written;
    }
    // Runs a tool on a copy of the folder; keeps what it wrote.
    function onCopy(tool, file, call, ...strings) {
        const started = performance.now();
        const held = copyFolder(scratch);
        const result = runProgram(call, scratch, ...strings);
        result.written = result.status === 0 ? keepWritten(scratch, held) : [];
        removeTree(scratch);
        timings.push({ tool, file, ms: performance.now() - started });
        return result;
    }

    // --- the examples ---------------------------------------------------------
    // The files of `tolvanex examples`, never over a file of the same name.
    function addExamples() {
        const there = new Set(folder().list().map((f) => f.name));
        const added = [], kept = [];
        for (const name of FS.readdir(examples).filter((n) => n !== '.' && n !== '..').sort()) {
            if (there.has(name)) {
                kept.push(name);
                continue;
            }
            folder().write(name, FS.readFile(examples + '/' + name));
            added.push(name);
        }
        const next = 'Next: press B at the first screen, then pick a history.';
        say((added.length > 0 ? `Added ${added.join(', ')}` : 'The examples are here already') +
            (kept.length > 0 && added.length > 0 ? ` (kept your ${kept.join(', ')})` : '') + '. ' + next);
        backToScreen();
    }

    // --- the import -------------------------------------------------------------
    const importable = (name) => /\.(csv|txt)$/i.test(name);
    function openImport(name) {
        const form = $('import-form');
        form.reset();
        form.dataset.input = name;
        $('import-title').textContent = 'Import ' + name;
        form.hidden = false;
        form.scrollIntoView({ block: 'nearest' });
        $('import-column').focus();
    }
    function closeImport() {
        $('import-form').hidden = true;
        backToScreen();
    }
    // The form's choices as the command line takes them ("" leaves the
    // command line's default).
    function runImport(event) {
        event.preventDefault();
        const form = $('import-form');
        const input = form.dataset.input;
        const value = (id) => $(id).value.trim();
        const result = onCopy('import', input, _tvx_import, input, value('import-column'),
                              $('import-separator').value, value('import-scale'), value('import-name'),
                              value('import-output'), $('import-force').checked ? '1' : '');
        if (result.status !== 0) {
            say(result.errors.trim() || `The import of ${input} failed (status ${result.status}).`, true);
            return;
        }
        say(result.output.trim() + '\nAt the first screen press B and pick it to replay it.');
        closeImport();
    }

    // --- the report ---------------------------------------------------------------
    // Each report's page stays at its address while the page is open, so
    // that its tab can be reloaded; a new report of the name replaces it.
    const reportPages = new Map();
    function openInTab(name) {
        if (reportPages.has(name)) URL.revokeObjectURL(reportPages.get(name));
        const url = URL.createObjectURL(new Blob([folder().read(name)], { type: 'text/html' }));
        reportPages.set(name, url);
        return window.open(url, '_blank') !== null;
    }
    function makeReport(outputName) {
        const base = outputName.replace(/\.out$/i, '');
        const result = onCopy('report', outputName, _tvx_report, base);
        if (result.status !== 0) {
            say(result.errors.trim() || `The report of ${outputName} failed (status ${result.status}).`, true);
            backToScreen();
            return;
        }
        const page = base + '.html';
        const opened = openInTab(page);
        say(result.output.trim() + (opened ? '' : `\nThe browser kept the new tab closed: download ${page} ` +
            'from the list.'));
        backToScreen();
    }

    // --- every file in one zip ----------------------------------------------------
    function downloadAll() {
        if (folder().list().length === 0) {
            say('There are no files to download yet.');
            backToScreen();
            return;
        }
        const started = performance.now();
        const files = scratch + '/files', archive = scratch + '/tolvanex.zip';
        copyFolder(files);
        const result = runProgram(_tvx_zip_folder, files, archive);
        if (result.status !== 0) {
            removeTree(scratch);
            say('The zip could not be made: ' + result.errors, true);
            backToScreen();
            return;
        }
        const bytes = FS.readFile(archive);
        removeTree(scratch);
        const url = URL.createObjectURL(new Blob([bytes], { type: 'application/zip' }));
        const link = document.createElement('a');
        link.href = url;
        link.download = 'tolvanex-files.zip';
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
        timings.push({ tool: 'zip', file: link.download, ms: performance.now() - started });
        say(`tolvanex-files.zip: ${folder().list().length} files, ${bytes.length} bytes.`);
        backToScreen();
    }

    // --- the panel's rows and buttons -------------------------------------------------
    // A tool's handler: the panel's own click handler (page.js) would take
    // the focus to the screen; a tool that fails says so and leaves no copy.
    function handler(action) {
        return (event) => {
            event.stopPropagation();
            try {
                action(event);
            } catch (error) {
                try { removeTree(scratch); } catch (e) { /* nothing left to remove */ }
                say(`That did not work: ${error}`, true);
            }
        };
    }
    function button(text, title, action) {
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = text;
        b.title = title;
        b.addEventListener('click', handler(action));
        return b;
    }
    // What a row of the file list offers beside Download and Delete.
    function rowControls(name) {
        const controls = [];
        if (importable(name)) {
            const b = button('Import', `Import ${name} as a history file`, () => openImport(name));
            b.dataset.import = name;
            controls.push(b);
        }
        if (/\.out$/i.test(name)) {
            const b = button('Report', `The session report of ${name}, as an HTML page`, () => makeReport(name));
            b.dataset.report = name;
            controls.push(b);
        }
        return controls;
    }

    // --- help ---------------------------------------------------------------------------
    function openHelp() {
        $('help').showModal();
    }

    // --- offline --------------------------------------------------------------------------
    // The site's page (build-web/site/) names its manifest; the single file
    // opened from disk does not, and has no service worker.
    function registerServiceWorker() {
        if (!document.querySelector('link[rel="manifest"]') || !('serviceWorker' in navigator) ||
            !/^https?:$/.test(location.protocol)) return;
        navigator.serviceWorker.register('sw.js').catch((error) => {
            console.warn('TolVanex works online only here: ' + error);
        });
    }

    function start() {
        $('examples-button').addEventListener('click', handler(addExamples));
        $('download-all').addEventListener('click', handler(downloadAll));
        $('import-form').addEventListener('submit', handler(runImport));
        $('import-cancel').addEventListener('click', handler(closeImport));
        $('import-form').addEventListener('click', (event) => event.stopPropagation());
        $('help-button').addEventListener('click', openHelp);
        $('help').addEventListener('close', backToScreen);
        registerServiceWorker();
    }
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
    else start();

    window.tolvanexTools = { timings, addExamples, downloadAll };
    return { rowControls };
})();
