// SPDX-License-Identifier: GPL-3.0-or-later
// The extension's work, the same for every GNOME Shell version: the build
// puts it into extension.js between the lines that load the Shell's modules
// in the version's own way (extension-43.js.in, extension-45.js.in), which
// name Gio, GLib, Meta, Shell, St and Main.
//
// GNOME Shell owns the clipboard and the key bindings: no other program
// sees a copy made while it has no focus, nor a key pressed elsewhere. The
// extension watches the clipboard, hands each copy to the running
// Quillmend over the session bus, and puts the cleaned text back when the
// clipboard still holds that copy. Quillmend decides with its own rules
// (Auto Clean, the rate limit, the size limit); without it nothing is done.

var QUILLMEND_BUS_NAME = 'org.quillmend.Quillmend';
var QUILLMEND_OBJECT_PATH = '/org/quillmend/Quillmend';
var QUILLMEND_INTERFACE = 'org.quillmend.Quillmend';
// The format Quillmend adds to its own copies, and the one password managers mark secrets with.
var OWN_MIMETYPE = 'application/x-quillmend-owner';
var SECRET_MIMETYPE = 'x-kde-passwordManagerHint';
var TEXT_MIMETYPES = ['text/plain;charset=utf-8', 'text/plain', 'UTF8_STRING', 'STRING', 'TEXT', 'COMPOUND_TEXT'];
var FILE_MIMETYPES = ['text/uri-list', 'x-special/gnome-copied-files', 'x-special/mate-copied-files',
    'application/x-kde-cutselection', 'application/x-kde4-urilist', 'application/vnd.portal.files',
    'application/vnd.portal.filetransfer'];
var HOT_KEY_SETTING = 'clean-clipboard-text';
// Quillmend answers in milliseconds; a stuck program must not keep a copy waiting long.
var CALL_TIMEOUT_MS = 3000;

// Why a copy offered in these formats is left alone; null when Quillmend may clean it.
// Auto Clean leaves files and pictures alone, which plain text would destroy;
// a secret is never read, and Quillmend's own copies are clean already.
function leftAlone(mimetypes, autoClean) {
    if (mimetypes.includes(OWN_MIMETYPE))
        return 'own copy';
    if (mimetypes.includes(SECRET_MIMETYPE))
        return 'secret';
    if (!mimetypes.some(type => TEXT_MIMETYPES.includes(type)))
        return 'no text';
    const filesOrPicture = mimetypes.some(type => FILE_MIMETYPES.includes(type.toLowerCase()) ||
        type.toLowerCase().startsWith('image/') || type === 'PIXMAP' || type === 'BITMAP');
    if (autoClean && filesOrPicture)
        return 'files or picture';
    return null;
}

// The rules, apart from the Shell: clipboard is
//   {mimetypes(), readText(callback(text or null)), writeText(text)}
// and program is
//   {running, autoClean, clean(method, text, mimetypes, callback(cleaned text or null))}.
var CopyCleaner = class {
    constructor(clipboard, program) {
        this._clipboard = clipboard;
        this._program = program;
        // Counts the clipboard's changes: equal numbers mean the same copy is there.
        this._generation = 0;
    }

    // The clipboard has a new owner; own: it is this extension's write-back.
    ownerChanged(own) {
        this._generation++;
        if (own || !this._program.running || !this._program.autoClean)
            return;
        const mimetypes = this._clipboard.mimetypes();
        if (!leftAlone(mimetypes, true))
            this._clean('CleanCopy', mimetypes);
    }

    // Ctrl+Alt+C, pressed in any program.
    hotKeyPressed() {
        if (!this._program.running)
            return;
        const mimetypes = this._clipboard.mimetypes();
        if (!leftAlone(mimetypes, false))
            this._clean('CleanForHotKey', mimetypes);
    }

    _clean(method, mimetypes) {
        const generation = this._generation;
        this._clipboard.readText(text => {
            if (!text || generation !== this._generation)
                return;
            this._program.clean(method, text, mimetypes, cleaned => {
                // A copy made meanwhile wins over the cleaned older one. An
                // X11 program's copy reaches the Shell a moment after it is
                // made, so the text is read again: the X server hands it
                // from whichever program owns the clipboard now.
                if (cleaned === null || generation !== this._generation)
                    return;
                this._clipboard.readText(now => {
                    if (now === text && generation === this._generation)
                        this._clipboard.writeText(cleaned);
                });
            });
        });
    }
};

// The Shell's CLIPBOARD selection.
var ShellClipboard = class {
    constructor() {
        this._selection = global.display.get_selection();
        this._ownSource = null;
        this.onOwnerChanged = null;
        this._ownerChangedId = this._selection.connect('owner-changed', (selection, type, source) => {
            if (type === Meta.SelectionType.SELECTION_CLIPBOARD && this.onOwnerChanged)
                this.onOwnerChanged(source !== null && source === this._ownSource);
        });
    }

    mimetypes() {
        return this._selection.get_mimetypes(Meta.SelectionType.SELECTION_CLIPBOARD);
    }

    readText(callback) {
        St.Clipboard.get_default().get_text(St.ClipboardType.CLIPBOARD, (clipboard, text) => callback(text));
    }

    // As St.Clipboard.set_text writes, with the source kept to know the write-back when it is announced.
    writeText(text) {
        const bytes = new GLib.Bytes(new TextEncoder().encode(text));
        this._ownSource = Meta.SelectionSourceMemory.new('text/plain;charset=utf-8', bytes);
        this._selection.set_owner(Meta.SelectionType.SELECTION_CLIPBOARD, this._ownSource);
    }

    destroy() {
        this._selection.disconnect(this._ownerChangedId);
        this.onOwnerChanged = null;
    }
};

// Quillmend on the session bus: whether it runs, whether its Auto Clean is on, and its cleaning.
var ProgramLink = class {
    constructor() {
        this.running = false;
        this.autoClean = false;
        this._bus = Gio.DBus.session;
        this._signalId = this._bus.signal_subscribe(QUILLMEND_BUS_NAME, QUILLMEND_INTERFACE, 'AutoCleanChanged',
            QUILLMEND_OBJECT_PATH, null, Gio.DBusSignalFlags.NONE,
            (connection, sender, path, iface, signal, parameters) => {
                [this.autoClean] = parameters.deepUnpack();
            });
        // Quillmend may start before or after the Shell, and end and start again.
        this._watchId = Gio.bus_watch_name_on_connection(this._bus, QUILLMEND_BUS_NAME,
            Gio.BusNameWatcherFlags.NONE, () => this._announce(), () => {
                this.running = false;
                this.autoClean = false;
            });
    }

    // Tells Quillmend the extension is there; it answers whether Auto Clean is on.
    _announce() {
        this._call('Announce', null, '(b)', reply => {
            this.running = reply !== null;
            this.autoClean = reply !== null && reply[0];
        });
    }

    clean(method, text, mimetypes, callback) {
        this._call(method, new GLib.Variant('(sas)', [text, mimetypes]), '(bs)', reply => {
            callback(reply !== null && reply[0] ? reply[1] : null);
        });
    }

    _call(method, parameters, replyType, callback) {
        this._bus.call(QUILLMEND_BUS_NAME, QUILLMEND_OBJECT_PATH, QUILLMEND_INTERFACE, method, parameters,
            new GLib.VariantType(replyType), Gio.DBusCallFlags.NO_AUTO_START, CALL_TIMEOUT_MS, null,
            (connection, result) => {
                let reply = null;
                try {
                    reply = connection.call_finish(result).deepUnpack();
                } catch (e) {
                    // Quillmend ended or does not answer: the copy stays as it is.
                    console.warn(`Quillmend: ${method} failed: ${e.message}`);
                }
                callback(reply);
            });
    }

    destroy() {
        Gio.bus_unwatch_name(this._watchId);
        this._bus.signal_unsubscribe(this._signalId);
    }
};

// Starts the work with the extension's settings (the hot key); returns what stops it.
function startQuillmend(settings) {
    const clipboard = new ShellClipboard();
    const program = new ProgramLink();
    const cleaner = new CopyCleaner(clipboard, program);
    clipboard.onOwnerChanged = own => cleaner.ownerChanged(own);
    // In the overview and over menus too, as a key of another program's window would be.
    const action = Main.wm.addKeybinding(HOT_KEY_SETTING, settings, Meta.KeyBindingFlags.NONE,
        Shell.ActionMode.NORMAL | Shell.ActionMode.OVERVIEW | Shell.ActionMode.POPUP,
        () => cleaner.hotKeyPressed());
    const keys = settings.get_strv(HOT_KEY_SETTING).join(', ');
    if (action === Meta.KeyBindingAction.NONE)
        console.warn(`Quillmend: the hot key ${keys} could not be bound`);
    else
        console.log(`Quillmend: the hot key ${keys} is bound`);
    return {
        stop() {
            Main.wm.removeKeybinding(HOT_KEY_SETTING);
            program.destroy();
            clipboard.destroy();
        },
    };
}
