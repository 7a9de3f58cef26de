// Which tab holds the session's folder: the one that holds the Web Lock
// "tolvanex-folder", which the browser drops when the tab closes, reloads or
// crashes. Every copy of the page on the origin shares the one folder, so
// they share the lock. A tab that finds the lock held waits for it in the
// lock's queue (and so starts by itself once the other tab closes) and may
// ask the holder, over a BroadcastChannel, to let go: the holder stops
// taking keys, stores everything, and releases the lock. A holder that does
// not let go in time has the lock stolen; storage.js fences off its writes.
//   acquire({ busy, asked, lost })  resolves once this tab holds the folder
//   takeOver()                      asks the holder to let go (then steals)
//   letGo()                         the holder releases the folder
const tvxHolder = (() => {
    const kLock = 'tolvanex-folder';
    const kBusyAfterMs = 300;       // a reload's lock is let go by then
    const kStealAfterMs = 4000;     // a holder that does not answer by then is stuck
    const token = (crypto.randomUUID ? crypto.randomUUID() : String(Math.random()).slice(2)) +
        '@' + Date.now();
    const channel = window.BroadcastChannel ? new BroadcastChannel(kLock) : null;
    let held = false;
    let release = null;
    let handlers = {};
    let waiting = null;        // the queued request's AbortController
    let granted = null;        // resolves acquire()
    let stealTimer = null;

    if (channel) {
        channel.onmessage = (event) => {
            const message = event.data || {};
            if (message.type === 'let-go' && held && message.from !== token && handlers.asked) handlers.asked();
        };
    }

    function ask(options) {
        let mine = false;   // this request was granted
        return navigator.locks.request(kLock, options, () => {
            mine = held = true;
            clearTimeout(stealTimer);
            granted();
            return new Promise((resolve) => { release = resolve; });
        }).then(() => {
            held = false;
        }, (error) => {
            // a held lock that another tab stole; an aborted wait says nothing
            if (mine) {
                held = false;
                if (handlers.lost) handlers.lost();
            } else if (error && error.name !== 'AbortError') {
                console.error(error);
            }
        });
    }

    function acquire(callbacks) {
        handlers = callbacks;
        return new Promise((resolve) => {
            granted = resolve;
            // without Web Locks the newest tab takes the folder, and the
            // storage's token stops the others
            if (!navigator.locks) {
                held = true;
                resolve();
                return;
            }
            waiting = new AbortController();
            const busy = setTimeout(() => { if (!held && handlers.busy) handlers.busy(); }, kBusyAfterMs);
            ask({ signal: waiting.signal }).finally(() => clearTimeout(busy));
        });
    }

    function takeOver() {
        if (held || !navigator.locks) return;
        if (channel) channel.postMessage({ type: 'let-go', from: token });
        clearTimeout(stealTimer);
        stealTimer = setTimeout(() => {
            if (held) return;
            waiting.abort();
            ask({ steal: true });
        }, channel ? kStealAfterMs : 0);
    }

    function letGo() {
        held = false;
        if (release) release();
        release = null;
    }

    return { token, acquire, takeOver, letGo, holds: () => held };
})();
