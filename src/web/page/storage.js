// The session's folder in the browser's storage, file by file. IndexedDB
// holds each file whole under its name; a journal in localStorage holds, at
// once and synchronously, what IndexedDB has not committed yet, so that a
// tab closed right after a key loses nothing: the next load merges it. Only
// the tab that holds the folder (holder.js) writes, and a token in the
// database fences off a tab that lost it: its late writes are refused.
// Nothing is deleted here but what remove() is asked to delete.
//   claim(token)         this tab holds the folder now: the stored files, journal merged
//   list(), read(name)   what the storage holds (any tab, holder or not)
//   write(name, bytes, from, modified)   one file, whole, with its time;
//   remove(name); flush() once all is committed
// A file is { bytes, modified } (its time in milliseconds, which the report
// goes by to pick a session's pictures).
const tvxStorage = (() => {
    const kDatabase = 'tolvanex-folder';
    const kJournal = 'tolvanex-journal:';   // + the file's name
    const kHolder = 'tolvanex-holder';      // the holder's token, for the journal
    // the folder of the page before it kept files one by one (Emscripten's IDBFS)
    const kEarlierDatabase = '/tolvanex';
    let db = null;
    let token = null;       // this tab's, once it holds the folder
    let lost = false;       // another tab holds the folder now
    const status = {
        error: null,          // the last write that failed, as words
        journalError: null,   // the journal could not hold a file
        commits: 0,
    };
    const handlers = { lost: () => {}, changed: () => {} };

    // A file's state here: its latest bytes, the length of the version
    // IndexedDB holds (-1: none), and from where the latest bytes differ.
    const files = new Map();
    function state(name) {
        if (!files.has(name)) {
            files.set(name, { bytes: null, modified: 0, deleted: false, stored: -1, from: 0,
                              pendingFrom: Infinity, version: 0, clean: true });
        }
        return files.get(name);
    }

    // --- the database ------------------------------------------------------------
    function request(r) {
        return new Promise((resolve, reject) => {
            r.onsuccess = () => resolve(r.result);
            r.onerror = () => reject(r.error);
        });
    }
    function done(tx) {
        return new Promise((resolve, reject) => {
            tx.oncomplete = () => resolve();
            tx.onerror = () => reject(tx.error);
            tx.onabort = () => reject(tx.error || new Error('aborted'));
        });
    }
    async function open() {
        if (db) return db;
        const r = indexedDB.open(kDatabase, 1);
        r.onupgradeneeded = () => {
            r.result.createObjectStore('files');
            r.result.createObjectStore('meta');
        };
        db = await request(r);
        // another version of the page asks for the database: let it have it
        db.onversionchange = () => db.close();
        return db;
    }
    async function readAll(store) {
        const names = await request(store.getAllKeys());
        const values = await request(store.getAll());
        return new Map(names.map((name, i) => [name, { bytes: new Uint8Array(values[i].bytes),
                                                        modified: values[i].modified || Date.now() }]));
    }

    // --- the journal ---------------------------------------------------------------
    function toBase64(bytes) {
        let text = '';
        for (let i = 0; i < bytes.length; i += 8192)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
        return btoa(text);
    }
    function fromBase64(text) {
        const raw = atob(text);
        const bytes = new Uint8Array(raw.length);
        for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
        return bytes;
    }
    function journalEntries() {
        const entries = [];
        for (let i = 0; i < localStorage.length; ++i) {
            const key = localStorage.key(i);
            if (!key.startsWith(kJournal)) continue;
            try {
                entries.push(Object.assign(JSON.parse(localStorage.getItem(key)), { key, name: key.slice(kJournal.length) }));
            } catch (e) {
                entries.push({ key, broken: true });
            }
        }
        return entries;
    }
    // What a file is after its journal entry: the stored bytes up to from,
    // then the entry's tail.
    function merged(stored, entry) {
        const tail = fromBase64(entry.tail);
        const from = Math.min(entry.from, stored ? stored.bytes.length : 0);
        const bytes = new Uint8Array(from + tail.length);
        if (stored) bytes.set(stored.bytes.subarray(0, from));
        bytes.set(tail, from);
        return { bytes, modified: entry.m };
    }
    function journal(name, st) {
        if (lost) return;
        // a tab that took the folder over wrote its token here
        if (localStorage.getItem(kHolder) !== token) return loseFolder();
        const key = kJournal + name;
        try {
            if (st.deleted) localStorage.setItem(key, JSON.stringify({ h: token, deleted: true }));
            else localStorage.setItem(key, JSON.stringify({ h: token, from: st.from, m: st.modified,
                                                            tail: toBase64(st.bytes.subarray(st.from)) }));
            status.journalError = null;
        } catch (e) {
            // full: the file waits for IndexedDB alone
            localStorage.removeItem(key);
            status.journalError = `${name}: ${e.name || e}`;
        }
    }
    function loseFolder() {
        if (lost) return;
        lost = true;
        handlers.lost();
    }

    // --- holding the folder ----------------------------------------------------------
    // Takes the folder for this tab: in one transaction the previous
    // holder's journal is merged, the token becomes this tab's, and every
    // stored file is read. Journal entries of any other tab are stale (a tab
    // that was fenced off) and are dropped.
    async function claim(holderToken, { onLost, onChanged } = {}) {
        if (onLost) handlers.lost = onLost;
        if (onChanged) handlers.changed = onChanged;
        await open();
        await importEarlierFolder();
        const entries = journalEntries();
        const tx = db.transaction(['files', 'meta'], 'readwrite');
        const finished = done(tx);
        const fileStore = tx.objectStore('files'), meta = tx.objectStore('meta');
        const previous = await request(meta.get('holder'));
        const stored = await readAll(fileStore);
        for (const entry of entries) {
            if (entry.broken || entry.h !== previous) continue;
            if (entry.deleted) {
                stored.delete(entry.name);
                fileStore.delete(entry.name);
            } else {
                const file = merged(stored.get(entry.name), entry);
                stored.set(entry.name, file);
                fileStore.put(file, entry.name);
            }
        }
        meta.put(holderToken, 'holder');
        await finished;
        token = holderToken;
        lost = false;
        localStorage.setItem(kHolder, token);
        for (const entry of entries) localStorage.removeItem(entry.key);
        files.clear();
        stored.forEach((file, name) => {
            const st = state(name);
            st.bytes = file.bytes;
            st.modified = file.modified;
            st.stored = file.bytes.length;
            st.from = Infinity;
        });
        return stored;
    }

    // The files the page kept before, in Emscripten's IDBFS database, come
    // over once (a file of the same name here wins).
    async function importEarlierFolder() {
        const meta = db.transaction('meta').objectStore('meta');
        if (await request(meta.get('imported'))) return;
        let earlier = new Map();
        try {
            const known = indexedDB.databases ? await indexedDB.databases() : [];
            if (known.some((d) => d.name === kEarlierDatabase)) {
                const old = await request(indexedDB.open(kEarlierDatabase));
                if (old.objectStoreNames.contains('FILE_DATA')) {
                    const store = old.transaction('FILE_DATA').objectStore('FILE_DATA');
                    const paths = await request(store.getAllKeys());
                    const entries = await request(store.getAll());
                    paths.forEach((path, i) => {
                        const name = String(path).split('/').pop();
                        const entry = entries[i] || {};
                        if (name && entry.contents && !name.startsWith('.'))
                            earlier.set(name, { bytes: new Uint8Array(entry.contents),
                                                modified: new Date(entry.timestamp || Date.now()).getTime() });
                    });
                }
                old.close();
            }
        } catch (e) {
            earlier = new Map();
        }
        const tx = db.transaction(['files', 'meta'], 'readwrite');
        const finished = done(tx);
        const fileStore = tx.objectStore('files');
        const have = new Set(await request(fileStore.getAllKeys()));
        earlier.forEach((file, name) => {
            if (!have.has(name)) fileStore.put(file, name);
        });
        tx.objectStore('meta').put(true, 'imported');
        await finished;
    }

    // --- writing ------------------------------------------------------------------------
    // The file's bytes now (a copy the caller no longer changes); from: where
    // they first differ from the last bytes given, when the caller knows.
    function write(name, bytes, from = 0, modified = Date.now()) {
        if (!token || lost) return Promise.resolve(false);
        const st = state(name);
        const changed = Math.min(from, bytes.length);
        st.from = Math.min(st.from, changed, Math.max(st.stored, 0));
        st.pendingFrom = Math.min(st.pendingFrom, changed);
        st.bytes = bytes;
        st.modified = modified;
        st.deleted = false;
        st.version++;
        st.clean = false;
        journal(name, st);
        return commitSoon();
    }
    function remove(name) {
        if (!token || lost) return Promise.resolve(false);
        const st = state(name);
        st.bytes = null;
        st.deleted = true;
        st.from = 0;
        st.version++;
        st.clean = false;
        journal(name, st);
        return commitSoon();
    }

    // One transaction at a time carries every file that changed since the
    // last one; the journal entry of a file goes once IndexedDB has it.
    let committing = null, again = false;
    function commitSoon() {
        if (committing) {
            again = true;
            return committing.then(() => (again ? commitSoon() : !lost));
        }
        committing = commit().finally(() => { committing = null; });
        return committing.then(() => (again ? commitSoon() : !lost));
    }
    async function commit() {
        again = false;
        const batch = [];
        files.forEach((st, name) => {
            if (st.clean) return;
            batch.push({ name, st, bytes: st.bytes, modified: st.modified, deleted: st.deleted,
                         version: st.version });
            st.pendingFrom = Infinity;
        });
        if (batch.length === 0 || lost) return;
        try {
            const tx = db.transaction(['files', 'meta'], 'readwrite');
            const finished = done(tx);
            const holder = await request(tx.objectStore('meta').get('holder'));
            if (holder !== token) {
                tx.abort();
                finished.catch(() => {});
                loseFolder();
                return;
            }
            const store = tx.objectStore('files');
            for (const item of batch) {
                if (item.deleted) store.delete(item.name);
                else store.put({ bytes: item.bytes, modified: item.modified }, item.name);
            }
            await finished;
            status.error = null;
            status.commits++;
        } catch (e) {
            status.error = `${batch.map((item) => item.name).join(', ')}: ${e.message || e}`;
            handlers.changed();
            return;   // the journal keeps them; the next write tries again
        }
        for (const item of batch) {
            const st = item.st;
            st.stored = item.deleted ? -1 : item.bytes.length;
            if (st.version === item.version) {
                st.clean = true;
                st.from = Infinity;
                localStorage.removeItem(kJournal + item.name);
            } else {
                st.from = Math.min(st.pendingFrom, Math.max(st.stored, 0));
                journal(item.name, st);
            }
            if (st.deleted && st.clean) files.delete(item.name);
        }
        handlers.changed();
    }
    // Resolves once everything written so far is in IndexedDB (true), or
    // could not be (false).
    function flush() {
        if (committing || [...files.values()].some((st) => !st.clean)) return commitSoon();
        return Promise.resolve(!lost);
    }

    // --- reading (any tab) ------------------------------------------------------------------
    // What the storage holds now: IndexedDB with the holder's journal.
    async function snapshot() {
        await open();
        const tx = db.transaction(['files', 'meta']);
        const holder = await request(tx.objectStore('meta').get('holder'));
        const stored = await readAll(tx.objectStore('files'));
        for (const entry of journalEntries()) {
            if (entry.broken || entry.h !== holder) continue;
            if (entry.deleted) stored.delete(entry.name);
            else stored.set(entry.name, merged(stored.get(entry.name), entry));
        }
        return stored;
    }
    async function list() {
        const stored = await snapshot();
        return Array.from(stored.keys(), (name) => ({ name, size: stored.get(name).bytes.length,
                                                      modified: stored.get(name).modified }))
            .sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
    }
    async function read(name) {
        const file = (await snapshot()).get(name);
        return file ? file.bytes : null;
    }

    // This tab no longer writes: it let the folder go.
    function letGo() {
        token = null;
    }

    return {
        claim, letGo, list, read, write, remove, flush, status,
        holds: () => token !== null && !lost,
        pending: () => [...files.values()].filter((st) => !st.clean).length,
    };
})();
