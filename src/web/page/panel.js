// The Files panel beside the screen: the folder's files, a row each
// (fileRow) with Download and Delete, Upload files…, a notice line with its
// buttons (the question before an upload replaces a file, Undo after a
// delete) and what the browser's storage promises. The session owns the
// keyboard: a click on any control here gives the keys back to the screen.
//   init(focusScreen), refresh(), notice(text, actions), upload(files), storageState()
const tvxPanel = (() => {
    const $ = (id) => document.getElementById(id);
    let focusScreen = () => {};
    // the characters a name keeps; the session's picker shows plain ASCII only
    const kRefused = /[^\x21-\x7e]|[\\/:*?"<>|]/g;
    const kMostBytes = 16 << 20;

    function sizeText(bytes) {
        return bytes < 10240 ? bytes + ' B' : Math.round(bytes / 1024) + ' KB';
    }
    function button(label, data, title) {
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = label;
        Object.assign(b.dataset, data);
        if (title) b.title = title;
        return b;
    }

    // One file's row: its name and size, Download and Delete.
    function fileRow(file) {
        const row = document.createElement('li');
        row.dataset.file = file.name;
        const label = document.createElement('span');
        label.className = 'file-name';
        label.textContent = file.name;
        const size = document.createElement('span');
        size.className = 'file-size';
        size.textContent = sizeText(file.size);
        const actions = document.createElement('span');
        actions.className = 'file-actions';
        actions.append(button('Download', { download: file.name }, 'Download ' + file.name),
                       button('Delete', { delete: file.name }, 'Delete ' + file.name + ' from this browser'));
        // the controls the page's tools add for some files
        if (Module.tolvanexTools) actions.append(...Module.tolvanexTools.rowControls(file.name));
        row.append(label, size, actions);
        return row;
    }

    function refresh() {
        const list = $('file-list');
        if (!list || !tvxFolder.directory()) return;
        const shown = tvxFolder.list();
        const signature = JSON.stringify(shown);
        if (list.dataset.signature === signature) return;
        list.dataset.signature = signature;
        list.replaceChildren(...shown.map(fileRow));
        $('no-files').hidden = shown.length > 0;
    }

    // --- the notice line ---------------------------------------------------------
    // text, and buttons [{ label, run }]; a later notice replaces it.
    let noticeActions = [];
    function notice(text, actions = []) {
        const line = $('panel-notice');
        noticeActions = actions;
        line.replaceChildren(document.createTextNode(text));
        actions.forEach((action, i) => line.append(' ', button(action.label, { notice: i })));
        line.hidden = !text;
    }
    // A question in the notice line: resolves with the label chosen.
    function ask(text, labels) {
        return new Promise((resolve) => notice(text, labels.map((label) => ({
            label, run: () => { notice(''); resolve(label); },
        }))));
    }

    // --- downloads, deletes ----------------------------------------------------------
    function download(name) {
        const url = URL.createObjectURL(new Blob([tvxFolder.read(name)], { type: 'application/octet-stream' }));
        const link = document.createElement('a');
        link.href = url;
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
    }
    function openNotice(name, doing) {
        notice(`${name} is open in the session, which is ${doing} it: ` +
               'that can wait until the session has closed it (at X, or once the replay is read).');
    }
    function remove(name) {
        if (tvxFolder.isOpen(name)) return openNotice(name, 'using');
        const bytes = tvxFolder.read(name);
        const time = tvxFolder.list().find((f) => f.name === name).modified;
        tvxFolder.remove(name);
        refresh();
        notice(`${name} deleted.`, [{ label: 'Undo', run: () => restore(name, bytes, time) }]);
    }
    function restore(name, bytes, time) {
        const there = tvxFolder.find(name);
        if (there && tvxFolder.isOpen(there)) return openNotice(there, 'writing');
        tvxFolder.put(name, bytes, { keepEarlier: !!there, modified: time });
        refresh();
        notice(there ? `${name} is back; the one written since is kept as ${name}.bak.` : `${name} is back.`);
    }

    // --- uploads ------------------------------------------------------------------------
    // A name the session can use: the file's own, or one made from it (accents
    // dropped, blanks and other signs as _), with the reason; null when none.
    function usableName(original) {
        const plain = original.split(/[\\/]/).pop().normalize('NFD').replace(/[\u0300-\u036f]/g, '');
        const name = plain.replace(kRefused, '_').replace(/^[._]+/, '');
        if (!name || name.replace(/_/g, '') === '') return null;
        return name;
    }
    // One file of an upload: what became of it, in words.
    async function uploadOne(file) {
        const name = usableName(file.name.trim());
        if (!name) return `${file.name} was not uploaded: its name keeps no letter or digit the session can use.`;
        if (file.size > kMostBytes) return `${file.name} was not uploaded: it is larger than ${kMostBytes >> 20} MB.`;
        const renamed = name !== file.name
            ? `${file.name} is stored as ${name}: the session reads names of plain letters, digits and signs, without blanks.`
            : '';
        const bytes = new Uint8Array(await file.arrayBuffer());
        const there = tvxFolder.find(name);
        if (there && tvxFolder.isOpen(there)) {
            return `${file.name}: the upload was refused: ${there} is open in the session now, which would go on ` +
                'writing into it. Upload it under another name, or after X.';
        }
        if (there) {
            const size = sizeText(tvxFolder.list().find((f) => f.name === there).size);
            const older = tvxFolder.find(there + '.bak') ? `, in place of the older ${there}.bak` : '';
            const answer = await ask(`Replace ${there} (${size}) with the upload? ` +
                                     `The earlier one is kept as ${there}.bak${older}.`, ['Replace', 'Cancel']);
            if (answer !== 'Replace') return `${there} is kept as it was; the upload was left out.`;
            if (tvxFolder.isOpen(there)) return `${there} was not replaced: the session has opened it meanwhile.`;
            tvxFolder.put(there, bytes, { keepEarlier: true, modified: file.lastModified });
            refresh();
            return `${there} replaced by the upload; the earlier one is kept as ${there}.bak.`;
        }
        // the upload keeps its time, by which the report picks a session's pictures
        tvxFolder.put(name, bytes, { modified: file.lastModified });
        refresh();
        return renamed || `${name} uploaded.`;
    }
    async function upload(fileList) {
        const words = [];
        for (const file of Array.from(fileList)) words.push(await uploadOne(file));
        notice(words.join(' '));
    }

    // --- what the storage promises ---------------------------------------------------------
    let persisted = null;
    function storageState() {
        const line = $('storage-state');
        const { error } = tvxStorage.status;
        if (error) {
            line.textContent = `The browser did not store ${error}. The session goes on: download what you need.`;
        } else if (persisted) {
            line.textContent = 'Kept in this browser’s storage, which keeps them until you delete them.';
        } else {
            line.textContent = 'Kept in this browser’s storage for now: the browser may clear it when space runs ' +
                'short or when its data are cleared. Download what you want to keep.';
        }
    }
    // Asks once for storage the browser does not clear on its own, and says
    // what it got.
    function askPersistence() {
        const storage = navigator.storage;
        if (!storage || !storage.persist) return storageState();
        storage.persisted().then((already) => (already ? true : storage.persist())).then((granted) => {
            persisted = granted;
            storageState();
        }, () => storageState());
    }

    function onClick(event) {
        const b = event.target.closest('button');
        if (!b) return;
        if (b.dataset.download) download(b.dataset.download);
        else if (b.dataset.delete) remove(b.dataset.delete);
        else if (b.dataset.notice !== undefined && noticeActions[Number(b.dataset.notice)]) noticeActions[Number(b.dataset.notice)].run();
        else if (b.id === 'upload-button') $('upload').click();
        focusScreen();
    }

    function init(focus) {
        focusScreen = focus;
        const panel = $('panel');
        // a click on a button leaves the focus on the screen
        panel.addEventListener('mousedown', (event) => {
            if (event.target.closest('button')) event.preventDefault();
        });
        panel.addEventListener('click', onClick);
        $('upload').addEventListener('change', (event) => {
            const chosen = Array.from(event.target.files);
            event.target.value = '';
            focusScreen();
            upload(chosen).catch((error) => notice(`The upload failed: ${error.message || error}`));
        });
        askPersistence();
    }

    return { init, fileRow, refresh, notice, ask, upload, usableName, storageState };
})();
