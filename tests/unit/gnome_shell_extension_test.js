// SPDX-License-Identifier: GPL-3.0-or-later
// The GNOME Shell extension's rules (quillmend.js) against a fake Shell
// clipboard and a fake Quillmend whose answers come when the test says.
// Usage: gjs gnome_shell_extension_test.js EXTENSION_SOURCE_FOLDER
imports.searchPath.unshift(ARGV[0]);
const {CopyCleaner} = imports.quillmend;

const TEXT = ['text/plain;charset=utf-8', 'UTF8_STRING', 'TARGETS'];

// The Shell's clipboard: another program's copy announces an owner change;
// reading the text waits until the test lets it finish, as St's read does.
class FakeClipboard {
    constructor() {
        this.text = null;
        this.types = [];
        this.writes = [];
        this.reads = [];
    }

    copy(text, types = TEXT) {
        this.text = text;
        this.types = types;
        this.cleaner.ownerChanged(false);
    }

    mimetypes() {
        return this.types;
    }

    readText(callback) {
        this.reads.push(() => callback(this.text));
    }

    writeText(text) {
        this.writes.push(text);
        this.text = text;
        this.types = ['text/plain;charset=utf-8'];
        this.cleaner.ownerChanged(true);
    }
}

// Quillmend: collapses runs of spaces; answers nothing for text already clean.
class FakeProgram {
    constructor() {
        this.running = true;
        this.autoClean = true;
        this.calls = [];
        this.answers = [];
    }

    clean(method, text, mimetypes, callback) {
        this.calls.push(method);
        const cleaned = text.replace(/ {2,}/g, ' ');
        this.answers.push(() => callback(cleaned === text ? null : cleaned));
    }
}

function setUp() {
    const clipboard = new FakeClipboard();
    const program = new FakeProgram();
    clipboard.cleaner = new CopyCleaner(clipboard, program);
    return {clipboard, program, cleaner: clipboard.cleaner};
}

// Lets every read and answer waiting now finish, and those they start.
function settle(clipboard, program) {
    while (clipboard.reads.length || program.answers.length) {
        for (const done of clipboard.reads.splice(0))
            done();
        for (const done of program.answers.splice(0))
            done();
    }
}

let failures = 0;
function expectEqual(actual, expected, what) {
    if (JSON.stringify(actual) !== JSON.stringify(expected)) {
        failures++;
        print(`FAIL: ${what}: got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
    }
}

// A copy is handed over once and its cleaned text put back; the write-back is not handed over again.
{
    const {clipboard, program} = setUp();
    clipboard.copy('one  two');
    settle(clipboard, program);
    expectEqual(clipboard.writes, ['one two'], 'the cleaned copy is written back once');
    expectEqual(program.calls, ['CleanCopy'], 'the write-back is not handed over again');
    expectEqual(clipboard.text, 'one two', 'the clipboard holds the cleaned text');
}

// A copy made while an earlier one is read or cleaned wins; it is cleaned itself.
for (const moment of ['reads', 'answers']) {
    const {clipboard, program} = setUp();
    clipboard.copy('old  copy');
    if (moment === 'answers')
        clipboard.reads.splice(0).forEach(done => done());
    clipboard.copy('new  copy');
    // The older copy's steps finish first.
    const older = moment === 'reads' ? clipboard.reads.shift() : program.answers.shift();
    older();
    expectEqual(clipboard.writes, [], `a copy made while the older one ${moment === 'reads' ? 'is read' : 'is cleaned'} is not overwritten`);
    settle(clipboard, program);
    expectEqual(clipboard.writes, ['new copy'], `the newer copy is cleaned (made while the older one ${moment})`);
}

// An X11 program's copy the Shell has not announced yet, made while a copy
// is cleaned, is not overwritten either: the text is read again first.
{
    const {clipboard, program} = setUp();
    clipboard.copy('old  copy');
    clipboard.reads.splice(0).forEach(done => done());
    clipboard.text = 'new  copy';
    settle(clipboard, program);
    expectEqual(clipboard.writes, [], 'a copy the Shell has not announced yet is overwritten');
}

// Copies Auto Clean leaves alone are never read; the hot key cleans files' text, never a secret.
const offers = [
    {what: 'a secret', types: [...TEXT, 'x-kde-passwordManagerHint'], hotKey: false},
    {what: "Quillmend's own copy", types: [...TEXT, 'application/x-quillmend-owner'], hotKey: false},
    {what: 'files', types: ['text/uri-list', 'x-special/gnome-copied-files', ...TEXT], hotKey: true},
    {what: 'a picture', types: ['image/png', ...TEXT], hotKey: true},
    {what: 'no text', types: ['image/png'], hotKey: false},
];
for (const offer of offers) {
    const {clipboard, program, cleaner} = setUp();
    clipboard.copy('one  two', offer.types);
    settle(clipboard, program);
    expectEqual(program.calls, [], `${offer.what} is not handed over for Auto Clean`);
    cleaner.hotKeyPressed();
    settle(clipboard, program);
    expectEqual(program.calls, offer.hotKey ? ['CleanForHotKey'] : [], `the hot key on ${offer.what}`);
}

// Without Quillmend nothing is read; with its Auto Clean off only the hot key cleans.
{
    const {clipboard, program, cleaner} = setUp();
    program.running = false;
    clipboard.copy('one  two');
    cleaner.hotKeyPressed();
    expectEqual([clipboard.reads.length, program.calls], [0, []], 'nothing is read while Quillmend is not running');
    program.running = true;
    program.autoClean = false;
    clipboard.copy('one  two');
    expectEqual(clipboard.reads.length, 0, 'a copy is not read while Auto Clean is off');
    cleaner.hotKeyPressed();
    settle(clipboard, program);
    expectEqual([program.calls, clipboard.writes], [['CleanForHotKey'], ['one two']], 'the hot key cleans with Auto Clean off');
}

// Quillmend's "leave it" (clean already, or its rules say no) writes nothing.
{
    const {clipboard, program} = setUp();
    clipboard.copy('clean text');
    settle(clipboard, program);
    expectEqual([program.calls, clipboard.writes], [['CleanCopy'], []], 'a copy Quillmend leaves alone is not written');
}

print(failures ? `${failures} failed` : 'PASS');
imports.system.exit(failures ? 1 : 0);
