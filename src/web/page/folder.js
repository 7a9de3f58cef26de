// The session's folder as the program sees it (Emscripten's in-memory file
// system, at /tolvanex) kept in the browser's storage (storage.js) file by
// file: each file the session opens or writes goes to the storage when
// store() runs (at every key wait and every rest of the program, so before
// the next key is taken), and only the files that changed, so that a tab
// never replaces files it did not write. Hidden files (the session's
// scratch copies) stay in memory. The panel's uploads and deletes come
// through here too.
//   mount(dir, token, callbacks)   the stored files into memory, once the tab holds the folder
//   store()                        every change since the last call to the storage
//   list(), read(name), isOpen(name), find(name)
//   put(name, bytes, { keepEarlier })   a file from outside; remove(name)
const tvxFolder = (() => {
    let dir = null;
    // the lowest offset written in each changed file (by its node) since
    // the last store(), and the node last stored under each name
    const changed = new Map();
    const storedNodes = new Map();
    let touched = false;

    function note(node, at) {
        if (!node || !FS.isFile(node.mode)) return;
        const before = changed.has(node) ? changed.get(node) : Infinity;
        changed.set(node, Math.min(before, at));
    }
    // Every write and truncation of the in-memory files is noted where it
    // happened, so that a file that grew by a record journals that record.
    function watch() {
        const write = FS.write, truncate = FS.truncate;
        FS.write = function (stream, buffer, offset, length, position) {
            const written = write.apply(this, arguments);
            note(stream.node, position !== undefined && position !== null ? position : stream.position - written);
            return written;
        };
        FS.truncate = function (path, length) {
            const node = typeof path === 'string' ? FS.lookupPath(path, { follow: true }).node : path;
            const result = truncate.apply(this, arguments);
            note(node, length);
            return result;
        };
    }

    function pathOf(name) {
        return dir + '/' + name;
    }
    function nodeOf(name) {
        try {
            return FS.lookupPath(pathOf(name)).node;
        } catch (e) {
            return null;
        }
    }
    function visible(name) {
        return name !== '.' && name !== '..' && !name.startsWith('.');
    }
    function names() {
        if (!dir) return [];
        return FS.readdir(dir).filter((name) => visible(name) && nodeOf(name) && FS.isFile(nodeOf(name).mode));
    }

    async function mount(directory, token, callbacks) {
        dir = directory;
        FS.mkdir(dir);
        watch();
        const stored = await tvxStorage.claim(token, callbacks);
        stored.forEach((file, name) => {
            if (!visible(name) || name.includes('/')) return;
            FS.writeFile(pathOf(name), file.bytes);
            FS.utime(pathOf(name), file.modified, file.modified);
            storedNodes.set(name, nodeOf(name));
        });
        changed.clear();
    }

    // The session opened a file for writing or wrote a record.
    function touch() {
        touched = true;
    }

    // Every file that changed since the last call, to the storage: the
    // journal has it when this returns.
    function store() {
        if (!dir || (!touched && changed.size === 0)) return;
        touched = false;
        for (const name of names()) {
            const node = nodeOf(name);
            let from;
            if (storedNodes.get(name) !== node) from = 0;   // created, or another file under the name
            else if (changed.has(node)) from = changed.get(node);
            else continue;
            storedNodes.set(name, node);
            tvxStorage.write(name, FS.readFile(pathOf(name)), from, modified(name));
        }
        changed.clear();
    }

    function modified(name) {
        return FS.stat(pathOf(name)).mtime.getTime();
    }
    // The files with their sizes and times (milliseconds).
    function list() {
        return names().map((name) => ({ name, size: FS.stat(pathOf(name)).size, modified: modified(name) }))
            .sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
    }
    function read(name) {
        return FS.readFile(pathOf(name));
    }
    // Whether the session has the file open now (for writing or reading).
    function isOpen(name) {
        const node = nodeOf(name);
        return !!node && FS.streams.some((stream) => stream && stream.node === node);
    }
    // The file that name stands for when case is ignored, as the session
    // finds files to read.
    function find(name) {
        if (nodeOf(name)) return name;
        const lower = name.toLowerCase();
        return names().find((other) => other.toLowerCase() === lower) || null;
    }

    // A file from outside (an upload, an undone delete, what a tool of the
    // page wrote), with its time when it has one. keepEarlier: a file
    // already under the name becomes NAME.bak first (an older copy
    // replaced), as the session keeps the history it is about to write over.
    // Resolves once the storage holds it.
    function put(name, bytes, { keepEarlier = false, modified: time } = {}) {
        store();
        if (keepEarlier && nodeOf(name)) {
            if (nodeOf(name + '.bak')) FS.unlink(pathOf(name + '.bak'));
            FS.rename(pathOf(name), pathOf(name + '.bak'));
        } else if (nodeOf(name)) {
            FS.unlink(pathOf(name));
        }
        FS.writeFile(pathOf(name), bytes);
        if (time) FS.utime(pathOf(name), time, time);
        touched = true;
        store();
        return tvxStorage.flush();
    }
    function remove(name) {
        store();
        FS.unlink(pathOf(name));
        storedNodes.delete(name);
        changed.delete(name);
        return tvxStorage.remove(name);
    }

    return { mount, touch, store, list, read, isOpen, find, put, remove, directory: () => dir,
             // what the page's tools write: a file whole, as an upload, never
             // over one the session has open
             write(name, bytes) {
                 if (isOpen(name)) throw new Error(`${name} is open in the session; it is left as it is`);
                 return put(name, bytes);
             } };
})();
// the folder as the page's other scripts reach it
Module.tolvanexFolder = tvxFolder;
