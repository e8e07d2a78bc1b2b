<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Neues Dokument erstellen
Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Aktives Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Aktives Dokument unter neuem Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Send the current document to the printer
Print</source>
        <translation>Aktuelles Dokument an den Drucker senden
Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Anwendung beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Letzte Aktion rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Auswahl ausschneiden und in die Zwischenablage legen
Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Auswahl kopieren und in die Zwischenablage legen
Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inhalt der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select all text</source>
        <translation>Gesamten Text auswählen</translation>
    </message>
    <message>
        <source>C&amp;lean Selected</source>
        <translation>Auswahl &amp;bereinigen</translation>
    </message>
    <message>
        <source>Clean the selected text
Clean Selected</source>
        <translation>Ausgewählten Text bereinigen
Auswahl bereinigen</translation>
    </message>
    <message>
        <source>Clean &amp;Everything</source>
        <translation>Alles berei&amp;nigen</translation>
    </message>
    <message>
        <source>Clean all text in the document
Clean All</source>
        <translation>Gesamten Text im Dokument bereinigen
Alles bereinigen</translation>
    </message>
    <message>
        <source>Clean Clipboard Text</source>
        <translation>Zwischenablage bereinigen</translation>
    </message>
    <message>
        <source>Cleans the text that was last cut or copied.
Clean Clipboard Text</source>
        <translation>Bereinigt den zuletzt ausgeschnittenen oder kopierten Text.
Zwischenablage bereinigen</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Angegebenen Text suchen
Suchen</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Ersetzen...</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Bestimmten Text durch anderen Text ersetzen
Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Symbolleiste ein- oder ausblenden
Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Andere...</translation>
    </message>
    <message>
        <source>Auto Clean</source>
        <translation>Auto-Bereinigung</translation>
    </message>
    <message>
        <source>If set, automatically clean text cut or copied from other programs
Auto Clean</source>
        <translation>Wenn eingeschaltet, wird in anderen Programmen ausgeschnittener oder kopierter Text automatisch bereinigt
Auto-Bereinigung</translation>
    </message>
    <message>
        <source>Cleaning Options...</source>
        <translation>Bereinigungsoptionen...</translation>
    </message>
    <message>
        <source>Program Options...</source>
        <translation>Programmoptionen...</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Hilfethemen auflisten
Hilfethemen</translation>
    </message>
    <message>
        <source>Context-Sensitive Help</source>
        <translation>Kontextbezogene Hilfe</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Help on the Web</source>
        <translation>Hilfe im Web</translation>
    </message>
    <message>
        <source>&amp;About Quillmend...</source>
        <translation>Ü&amp;ber Quillmend...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Hilfe zur aktuellen Aufgabe oder zum aktuellen Befehl anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Can&apos;t place icon in system tray.</source>
        <translation>Das Symbol kann nicht im Infobereich abgelegt werden.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederholen
Wiederholen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find the next place of the last search
Find Next</source>
        <translation>Die nächste Fundstelle der letzten Suche finden
Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Find the previous place of the last search
Find Previous</source>
        <translation>Die vorige Fundstelle der letzten Suche finden
Rückwärts suchen</translation>
    </message>
    <message>
        <source>The files or picture on the clipboard were replaced by the cleaned text.</source>
        <translation>Die Dateien oder das Bild in der Zwischenablage wurden durch den bereinigten Text ersetzt.</translation>
    </message>
    <message>
        <source>  This desktop shows no system tray: Quillmend minimizes to the task bar instead, and its tray menu is not available.  The icon appears if a tray starts later.</source>
        <translation>  Diese Arbeitsumgebung zeigt keinen Infobereich: Quillmend wird stattdessen in die Taskleiste minimiert, und sein Menü im Infobereich ist nicht verfügbar.  Das Symbol erscheint, wenn später ein Infobereich startet.</translation>
    </message>
</context>
<context>
    <name>CQuillmenderApp</name>
    <message>
        <source>The folder &quot;%1&quot; %2.</source>
        <translation>Der Ordner „%1“ %2.</translation>
    </message>
    <message>
        <source>It %1.</source>
        <translation>Sie %1.</translation>
    </message>
    <message>
        <source>CRITICAL ERROR</source>
        <translation>KRITISCHER FEHLER</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;.  %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden.  %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Unable to print the document.</source>
        <translation>Das Dokument kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>About Quillmend</source>
        <translation>Über Quillmend</translation>
    </message>
    <message>
        <source>Cleaning Options</source>
        <translation>Bereinigungsoptionen</translation>
    </message>
    <message>
        <source>Unable to save the program settings: the settings file &quot;%1&quot; %2.</source>
        <translation>Die Programmeinstellungen können nicht gespeichert werden: Die Einstellungsdatei „%1“ %2.</translation>
    </message>
</context>
<context>
    <name>CQuillmenderDoc</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; contains characters the editor cannot keep (the paragraph separator U+2029, or U+FDD0 or U+FDD1): each of them becomes a line end when the file is saved.  Open it anyway?</source>
        <translation>„%1“ enthält Zeichen, die der Editor nicht behalten kann (den Absatztrenner U+2029 oder U+FDD0 oder U+FDD1): Jedes davon wird beim Speichern der Datei zu einem Zeilenende.  Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Unable to open &quot;%1&quot;.  %2</source>
        <translation>„%1“ kann nicht geöffnet werden.  %2</translation>
    </message>
    <message>
        <source>Unable to save &quot;%1&quot;.  %2</source>
        <translation>„%1“ kann nicht gespeichert werden.  %2</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Untitled.txt</source>
        <translation>Unbenannt.txt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds bytes that are not UTF-8 (%2); they are kept as they are and saved back unchanged.</source>
        <translation>„%1“ enthält Bytes, die kein UTF-8 sind (%2); sie bleiben, wie sie sind, und werden unverändert zurückgespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read as Windows-1252, which cannot hold every character of the text now.  Save it as UTF-8?</source>
        <translation>„%1“ wurde als Windows-1252 gelesen, das nicht mehr jedes Zeichen des Textes aufnehmen kann.  Als UTF-8 speichern?</translation>
    </message>
</context>
<context>
    <name>CQuillmenderEditView</name>
    <message>
        <source>Can&apos;t enable the Control-Alt-C hot key.  %1</source>
        <translation>Das Tastenkürzel Strg+Alt+C kann nicht eingeschaltet werden.  %1</translation>
    </message>
    <message>
        <source>Unable to save current font size.</source>
        <translation>Die aktuelle Schriftgröße kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Unable to save AutoClean setting.</source>
        <translation>Die Einstellung der Auto-Bereinigung kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Unable to complete this operation.  There is not enough memory to clean this text; it was left as it was.</source>
        <translation>Der Vorgang kann nicht abgeschlossen werden.  Der Speicher reicht zum Bereinigen dieses Textes nicht aus; der Text bleibt, wie er war.</translation>
    </message>
    <message>
        <source>Unable to complete this operation.  The maximum amount of text has been exceeded.</source>
        <translation>Der Vorgang kann nicht abgeschlossen werden.  Die höchstzulässige Textmenge wurde überschritten.</translation>
    </message>
    <message>
        <source>The cleaned text is on the clipboard; the editor kept its document.</source>
        <translation>Der bereinigte Text liegt in der Zwischenablage; der Editor hat sein Dokument behalten.</translation>
    </message>
    <message>
        <source>Unable to clean the text on the clipboard.  It is larger than 1 MB, the most text the editor holds; the clipboard keeps it as it was.  The command quillmend-clean cleans larger texts.</source>
        <translation>Der Text in der Zwischenablage kann nicht bereinigt werden.  Er ist größer als 1 MB, die größte Textmenge, die der Editor aufnimmt; die Zwischenablage behält ihn unverändert.  Der Befehl quillmend-clean bereinigt größere Texte.</translation>
    </message>
</context>
<context>
    <name>Cleaning_prefs</name>
    <message>
        <source>Unable to read all presets.</source>
        <translation>Nicht alle Vorgaben können gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to remove corrupt preset &apos;%1&apos;.</source>
        <translation>Die beschädigte Vorgabe „%1“ kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Unable to read preference &apos;%1&apos;.</source>
        <translation>Die Einstellung „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to create or access registry key &apos;%1&apos;.</source>
        <translation>Der Registrierungsschlüssel „%1“ kann nicht angelegt oder geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to store setting &apos;%1&apos;.</source>
        <translation>Die Einstellung „%1“ kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Unable to completely remove preset &quot;%1&quot;.</source>
        <translation>Die Vorgabe „%1“ kann nicht vollständig entfernt werden.</translation>
    </message>
    <message>
        <source>Your preset &quot;%1&quot; has the name of a built-in preset. It is now called &quot;%2&quot;, and &quot;%1&quot; is the built-in one.</source>
        <translation>Ihre Vorgabe „%1“ trägt den Namen einer eingebauten Vorgabe. Sie heißt jetzt „%2“, und „%1“ ist die eingebaute.</translation>
    </message>
</context>
<context>
    <name>Clipboard_monitor</name>
    <message>
        <source>Couldn&apos;t open the clipboard.  Another application may be preventing Quillmend from doing this.</source>
        <translation>Die Zwischenablage konnte nicht geöffnet werden.  Möglicherweise hindert eine andere Anwendung Quillmend daran.</translation>
    </message>
</context>
<context>
    <name>D_Program_Opts</name>
    <message>
        <source>Program Options</source>
        <translation>Programmoptionen</translation>
    </message>
    <message>
        <source>Clean the text on the clipboard when Control-Alt-C is pressed (works from any program).</source>
        <translation>Den Text in der Zwischenablage bereinigen, wenn Strg+Alt+C gedrückt wird (in jedem Programm).</translation>
    </message>
    <message>
        <source>Minimize to the system tray, instead of the task bar.  (This allows quick access to common functions using the right mouse button.)</source>
        <translation>In den Infobereich statt in die Taskleiste minimieren.  (So sind häufig gebrauchte Funktionen schnell mit der rechten Maustaste erreichbar.)</translation>
    </message>
    <message>
        <source>When exiting, warn if the current document is unsaved.</source>
        <translation>Beim Beenden warnen, wenn das aktuelle Dokument nicht gespeichert ist.</translation>
    </message>
    <message>
        <source>Start Quillmend when you log in.</source>
        <translation>Quillmend bei der Anmeldung starten.</translation>
    </message>
    <message>
        <source>Hide the text editor (main window) when starting.</source>
        <translation>Den Texteditor (das Hauptfenster) beim Start ausblenden.</translation>
    </message>
    <message>
        <source>Automatically paste cleaned text into the text editor.</source>
        <translation>Bereinigten Text automatisch in den Texteditor einfügen.</translation>
    </message>
    <message>
        <source>Play this sound when cleaning from the clipboard is complete:</source>
        <translation>Diesen Klang abspielen, wenn die Bereinigung der Zwischenablage abgeschlossen ist:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>(On some systems, some sounds will be the same.)</source>
        <translation>(Auf manchen Systemen klingen einige Klänge gleich.)</translation>
    </message>
    <message>
        <source>Unable to get startup folderlocation.</source>
        <translation>Der Ort des Autostart-Ordners kann nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Unable to create the shortcut in the startup folder.</source>
        <translation>Die Verknüpfung im Autostart-Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Unable to delete the shortcut in the startup folder.</source>
        <translation>Die Verknüpfung im Autostart-Ordner kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>D_about</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>D_auto_clean_warning</name>
    <message>
        <source>Auto Clean is Enabled</source>
        <translation>Auto-Bereinigung ist eingeschaltet</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Diese Meldung nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The Auto Clean setting is currently turned on.  This can be a great time saver, because the cleaning is done in the background, every time you cut or copy text.</source>
        <translation>Die Auto-Bereinigung ist zurzeit eingeschaltet.  Das kann viel Zeit sparen, denn die Bereinigung geschieht im Hintergrund, jedes Mal, wenn Sie Text ausschneiden oder kopieren.</translation>
    </message>
    <message>
        <source>When cutting, copying, and pasting graphics which include text, this can sometimes cause the graphical part to be removed.  Auto Clean should be turned off when you don&apos;t want Quillmend to modify text that you cut or copy.</source>
        <translation>Beim Ausschneiden, Kopieren und Einfügen von Grafiken, die Text enthalten, kann dabei manchmal der grafische Teil entfernt werden.  Schalten Sie die Auto-Bereinigung aus, wenn Quillmend Text, den Sie ausschneiden oder kopieren, nicht verändern soll.</translation>
    </message>
    <message>
        <source>Auto Clean may be turned on or off from the &quot;Options&quot; menu or system tray menu.  For more information, click on the &quot;Help&quot; button with the mouse.</source>
        <translation>Die Auto-Bereinigung lässt sich im Menü „Optionen“ oder im Menü des Infobereichs ein- und ausschalten.  Weitere Informationen erhalten Sie, wenn Sie mit der Maus auf die Schaltfläche „Hilfe“ klicken.</translation>
    </message>
</context>
<context>
    <name>D_find_replace</name>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur &amp;ganzes Wort suchen</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Groß-/&amp;Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>„%1“ wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>D_font_size</name>
    <message>
        <source>Custom Font Size</source>
        <translation>Benutzerdefinierte Schriftgröße</translation>
    </message>
    <message>
        <source>Enter the font size here:</source>
        <translation>Geben Sie hier die Schriftgröße ein:</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>The font size must be between %1 and %2.</source>
        <translation>Die Schriftgröße muss zwischen %1 und %2 liegen.</translation>
    </message>
</context>
<context>
    <name>D_opt_corrections</name>
    <message>
        <source>Corrections</source>
        <translation>Korrekturen</translation>
    </message>
    <message>
        <source>Capitalize the first letter of each sentence</source>
        <translation>Jeden Satz mit einem Großbuchstaben beginnen</translation>
    </message>
    <message>
        <source>Correct TWo INitial CApitial LEtters</source>
        <translation>ZWei GRoßbuchstaben am WOrtanfang korrigieren</translation>
    </message>
    <message>
        <source>Correct common spelling mistakes (&quot;acheive&quot; to &quot;achieve&quot;, &quot;didnt&quot; to &quot;didn&apos;t&quot;, etc.)</source>
        <translation>Häufige Rechtschreibfehler korrigieren („acheive“ zu „achieve“, „didnt“ zu „didn&apos;t“ usw.)</translation>
    </message>
</context>
<context>
    <name>D_opt_lists</name>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Custom symbol:</source>
        <translation>Eigenes Symbol:</translation>
    </message>
    <message>
        <source>Examples:  --&gt; +</source>
        <translation>Beispiele:  --&gt; +</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Identify lists formatted using...</source>
        <translation>Listen mit diesen Kennzeichen erkennen...</translation>
    </message>
    <message>
        <source>Numbers:  1.  1)  (1)</source>
        <translation>Zahlen:  1.  1)  (1)</translation>
    </message>
    <message>
        <source>Roman numerals:  i.  i)  (i)</source>
        <translation>Römische Zahlen:  i.  i)  (i)</translation>
    </message>
    <message>
        <source>Letters:  a.  a)  (a)</source>
        <translation>Buchstaben:  a.  a)  (a)</translation>
    </message>
    <message>
        <source>A bullet symbol</source>
        <translation>Ein Aufzählungszeichen</translation>
    </message>
    <message>
        <source>A dash:  -</source>
        <translation>Ein Strich:  -</translation>
    </message>
    <message>
        <source>A star:  *</source>
        <translation>Ein Sternchen:  *</translation>
    </message>
    <message>
        <source>The letter &quot;o&quot;.</source>
        <translation>Der Buchstabe „o“.</translation>
    </message>
    <message>
        <source>Format each list item like an ordinary paragraph.</source>
        <translation>Jeden Listeneintrag wie einen gewöhnlichen Absatz formatieren.</translation>
    </message>
    <message>
        <source>Indent each list item, and give it a fixed width.</source>
        <translation>Jeden Listeneintrag einrücken und ihm eine feste Breite geben.</translation>
    </message>
    <message>
        <source>Adjust list indentation to</source>
        <translation>Listeneinzug anpassen auf</translation>
    </message>
    <message>
        <source>spaces.</source>
        <translation>Leerzeichen.</translation>
    </message>
    <message>
        <source>Note: This is the indentation position of the list identifier (1.  *  etc.).  The indentation of the remaining text is set automatically.</source>
        <translation>Hinweis: Dies ist die Einzugsposition des Listenzeichens (1.  *  usw.).  Der Einzug des übrigen Textes wird automatisch gesetzt.</translation>
    </message>
    <message>
        <source>Maximum length of a list item line:</source>
        <translation>Höchstlänge einer Zeile eines Listeneintrags:</translation>
    </message>
    <message>
        <source>(includes indentation)</source>
        <translation>(einschließlich Einzug)</translation>
    </message>
    <message>
        <source>List Format:  (choose one)</source>
        <translation>Listenformat:  (eines wählen)</translation>
    </message>
    <message>
        <source>Please enter the maximum length of a list item line.</source>
        <translation>Bitte geben Sie die Höchstlänge einer Zeile eines Listeneintrags ein.</translation>
    </message>
    <message>
        <source>Please enter the list indentation.</source>
        <translation>Bitte geben Sie den Listeneinzug ein.</translation>
    </message>
    <message>
        <source>The maximum length of a list item line must be greater than zero.</source>
        <translation>Die Höchstlänge einer Zeile eines Listeneintrags muss größer als null sein.</translation>
    </message>
    <message>
        <source>The list indentation must be less then the maximum length of a list item line.</source>
        <translation>Der Listeneinzug muss kleiner als die Höchstlänge einer Zeile eines Listeneintrags sein.</translation>
    </message>
</context>
<context>
    <name>D_opt_misc</name>
    <message>
        <source>The first &quot;find&quot; entry is blank, but the first &quot;replace&quot; entry has something in it.  Please enter some text to find, or delete the text to replace.</source>
        <translation>Der erste „Suchen“-Eintrag ist leer, aber der erste „Ersetzen“-Eintrag enthält etwas.  Bitte geben Sie einen Text zum Suchen ein oder löschen Sie den Text zum Ersetzen.</translation>
    </message>
    <message>
        <source>The second &quot;find&quot; entry is blank, but the second &quot;replace&quot; entry has something in it.  Please enter some text to find, or delete the text to replace.</source>
        <translation>Der zweite „Suchen“-Eintrag ist leer, aber der zweite „Ersetzen“-Eintrag enthält etwas.  Bitte geben Sie einen Text zum Suchen ein oder löschen Sie den Text zum Ersetzen.</translation>
    </message>
    <message>
        <source>The third &quot;find&quot; entry is blank, but the third &quot;replace&quot; entry has something in it.  Please enter some text to find, or delete the text to replace.</source>
        <translation>Der dritte „Suchen“-Eintrag ist leer, aber der dritte „Ersetzen“-Eintrag enthält etwas.  Bitte geben Sie einen Text zum Suchen ein oder löschen Sie den Text zum Ersetzen.</translation>
    </message>
    <message>
        <source>The fourth &quot;find&quot; entry is blank, but the fourth &quot;replace&quot; entry has something in it.  Please enter some text to find, or delete the text to replace.</source>
        <translation>Der vierte „Suchen“-Eintrag ist leer, aber der vierte „Ersetzen“-Eintrag enthält etwas.  Bitte geben Sie einen Text zum Suchen ein oder löschen Sie den Text zum Ersetzen.</translation>
    </message>
    <message>
        <source>The fifth &quot;find&quot; entry is blank, but the fifth &quot;replace&quot; entry has something in it.  Please enter some text to find, or delete the text to replace.</source>
        <translation>Der fünfte „Suchen“-Eintrag ist leer, aber der fünfte „Ersetzen“-Eintrag enthält etwas.  Bitte geben Sie einen Text zum Suchen ein oder löschen Sie den Text zum Ersetzen.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Remove e-mail reply marks ( &gt; )</source>
        <translation>Antwortzeichen aus E-Mails entfernen ( &gt; )</translation>
    </message>
    <message>
        <source>Case sensitive find/replace</source>
        <translation>Suchen/Ersetzen mit Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Find/replace must match whole word</source>
        <translation>Suchen/Ersetzen nur für ganze Wörter</translation>
    </message>
    <message>
        <source>Replace tabs with spaces</source>
        <translation>Tabulatoren durch Leerzeichen ersetzen</translation>
    </message>
    <message>
        <source>Replace spaces with tabs</source>
        <translation>Leerzeichen durch Tabulatoren ersetzen</translation>
    </message>
    <message>
        <source>Replace tabs with commas</source>
        <translation>Tabulatoren durch Kommas ersetzen</translation>
    </message>
    <message>
        <source>Replace commas with tabs</source>
        <translation>Kommas durch Tabulatoren ersetzen</translation>
    </message>
    <message>
        <source>No replacement</source>
        <translation>Keine Ersetzung</translation>
    </message>
    <message>
        <source>Tab Replacement:</source>
        <translation>Tabulatorersetzung:</translation>
    </message>
    <message>
        <source>Find these words and phrases</source>
        <translation>Diese Wörter und Wendungen suchen</translation>
    </message>
    <message>
        <source>Replace with these</source>
        <translation>Durch diese ersetzen</translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation>Suchen %1</translation>
    </message>
    <message>
        <source>Replace %1 with</source>
        <translation>Ersetzen %1 durch</translation>
    </message>
    <message>
        <source>Tip: To delete text, leave the &quot;replace&quot; field blank.</source>
        <translation>Tipp: Um Text zu löschen, lassen Sie das „Ersetzen“-Feld leer.</translation>
    </message>
</context>
<context>
    <name>D_opt_page</name>
    <message>
        <source>Presets...</source>
        <translation>Vorgaben...</translation>
    </message>
    <message>
        <source>Current Preset:</source>
        <translation>Aktuelle Vorgabe:</translation>
    </message>
</context>
<context>
    <name>D_opt_para</name>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>When joining, leave </source>
        <translation>Beim Zusammenfügen </translation>
    </message>
    <message>
        <source>space(s) in between sentences.</source>
        <translation>Leerzeichen zwischen Sätzen lassen.</translation>
    </message>
    <message>
        <source>If a line is indented by</source>
        <translation>Wenn eine Zeile um</translation>
    </message>
    <message>
        <source>or more spaces, assume it is the</source>
        <translation>oder mehr Leerzeichen eingerückt ist, gilt sie als</translation>
    </message>
    <message>
        <source>beginning of a new paragraph, and don&apos;t join it.</source>
        <translation>Beginn eines neuen Absatzes und wird nicht angefügt.</translation>
    </message>
    <message>
        <source>Maximum number of characters on a paragraph line:</source>
        <translation>Höchstzahl der Zeichen in einer Absatzzeile:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Assume the end of a sentence indicates the end of a paragraph</source>
        <translation>Das Ende eines Satzes als Ende eines Absatzes werten</translation>
    </message>
    <message>
        <source>Assume one or more blank lines indicate separate paragraphs</source>
        <translation>Eine oder mehrere Leerzeilen als Trennung von Absätzen werten</translation>
    </message>
    <message>
        <source>Remove unwanted line breaks by joining lines to form paragraphs </source>
        <translation>Unerwünschte Zeilenumbrüche entfernen und Zeilen zu Absätzen zusammenfügen </translation>
    </message>
    <message>
        <source>Please enter the number of spaces needed to assume a line is the beginning of a new paragraph.</source>
        <translation>Bitte geben Sie die Anzahl der Leerzeichen ein, ab der eine Zeile als Beginn eines neuen Absatzes gilt.</translation>
    </message>
    <message>
        <source>Please enter the maximum number of characters on a paragraph line.</source>
        <translation>Bitte geben Sie die Höchstzahl der Zeichen in einer Absatzzeile ein.</translation>
    </message>
</context>
<context>
    <name>D_opt_repairs</name>
    <message>
        <source>Rejoin words hyphenated at line ends</source>
        <translation>Am Zeilenende getrennte Wörter wieder zusammenfügen</translation>
    </message>
    <message>
        <source>Remove page numbers, headers and footers</source>
        <translation>Seitenzahlen, Kopf- und Fußzeilen entfernen</translation>
    </message>
    <message>
        <source>Keep headings apart from paragraphs</source>
        <translation>Überschriften von Absätzen getrennt halten</translation>
    </message>
    <message>
        <source>Join list markers that stand alone on their line</source>
        <translation>Allein in einer Zeile stehende Aufzählungszeichen mit dem folgenden Text verbinden</translation>
    </message>
    <message>
        <source>Turn no-break and zero-width spaces into plain spaces</source>
        <translation>Geschützte Leerzeichen und Leerzeichen ohne Breite in normale Leerzeichen umwandeln</translation>
    </message>
    <message>
        <source>Keep e-mail attributions and signatures on their own lines</source>
        <translation>Zitateinleitungen und Signaturen von E-Mails in eigenen Zeilen lassen</translation>
    </message>
    <message>
        <source>Treat &quot;-&quot; or &quot;*&quot; before a word as part of the text, not a list marker</source>
        <translation>„-“ oder „*“ vor einem Wort als Teil des Textes behandeln, nicht als Aufzählungszeichen</translation>
    </message>
    <message>
        <source>Repairs</source>
        <translation>Reparaturen</translation>
    </message>
    <message>
        <source>Find the paragraph ends that text from PDF files has lost</source>
        <translation>Die in Text aus PDF-Dateien verlorenen Absatzenden finden</translation>
    </message>
    <message>
        <source>Join only lines that were wrapped, not those of a browser&apos;s copy</source>
        <translation>Nur umbrochene Zeilen verbinden, nicht die einer Kopie aus dem Browser</translation>
    </message>
    <message>
        <source>Join a full line of justified text to the next, also after a sentence end</source>
        <translation>Eine volle Zeile von Text im Blocksatz mit der nächsten verbinden, auch nach einem Satzende</translation>
    </message>
    <message>
        <source>Keep the headings, items and sign-offs of changelogs and NEWS files apart</source>
        <translation>Überschriften, Einträge und Unterschriften von Änderungsprotokollen und NEWS-Dateien getrennt halten</translation>
    </message>
</context>
<context>
    <name>D_opt_spacing</name>
    <message>
        <source>Spacing</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <source>Adjust paragraph indentation to</source>
        <translation>Absatzeinzug anpassen auf</translation>
    </message>
    <message>
        <source>spaces.</source>
        <translation>Leerzeichen.</translation>
    </message>
    <message>
        <source>Tip: to remove all leading spaces, set this to zero.</source>
        <translation>Tipp: Um alle führenden Leerzeichen zu entfernen, setzen Sie diesen Wert auf null.</translation>
    </message>
    <message>
        <source>Adjust paragraph spacing to</source>
        <translation>Absatzabstand anpassen auf</translation>
    </message>
    <message>
        <source>line(s) in between paragraphs.</source>
        <translation>Zeile(n) zwischen Absätzen.</translation>
    </message>
    <message>
        <source>Number of spaces in between sentences:</source>
        <translation>Anzahl der Leerzeichen zwischen Sätzen:</translation>
    </message>
    <message>
        <source>This is the number of spaces after a punctuation mark, such as a period.</source>
        <translation>Das ist die Anzahl der Leerzeichen nach einem Satzzeichen, etwa einem Punkt.</translation>
    </message>
    <message>
        <source>Tab Stops:</source>
        <translation>Tabstopps:</translation>
    </message>
    <message>
        <source>spaces</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Remove extra spaces between words</source>
        <translation>Überzählige Leerzeichen zwischen Wörtern entfernen</translation>
    </message>
    <message>
        <source>Clean up spacing between sentences</source>
        <translation>Abstände zwischen Sätzen bereinigen</translation>
    </message>
    <message>
        <source>Please enter a value for the tab stops.</source>
        <translation>Bitte geben Sie einen Wert für die Tabstopps ein.</translation>
    </message>
    <message>
        <source>Please enter the paragraph indentation.</source>
        <translation>Bitte geben Sie den Absatzeinzug ein.</translation>
    </message>
    <message>
        <source>Please enter the number of lines to place in between paragraphs.</source>
        <translation>Bitte geben Sie die Anzahl der Zeilen zwischen Absätzen ein.</translation>
    </message>
</context>
<context>
    <name>D_preset_comms</name>
    <message>
        <source>Preset Commands</source>
        <translation>Vorgabenbefehle</translation>
    </message>
    <message>
        <source>Save the current cleaning options to a new preset with this name:</source>
        <translation>Die aktuellen Bereinigungsoptionen als neue Vorgabe mit diesem Namen speichern:</translation>
    </message>
    <message>
        <source>Save the current cleaning options to this existing preset:</source>
        <translation>Die aktuellen Bereinigungsoptionen in dieser vorhandenen Vorgabe speichern:</translation>
    </message>
    <message>
        <source>Remove this preset:</source>
        <translation>Diese Vorgabe entfernen:</translation>
    </message>
    <message>
        <source>What would you like to do?  (Choose one)</source>
        <translation>Was möchten Sie tun?  (Eines wählen)</translation>
    </message>
    <message>
        <source>(No user-defined presets exist.)</source>
        <translation>(Keine benutzerdefinierten Vorgaben.)</translation>
    </message>
    <message>
        <source>Please select a command.  (Click on one of the circles on the left.)</source>
        <translation>Bitte wählen Sie einen Befehl.  (Klicken Sie links auf einen der Kreise.)</translation>
    </message>
    <message>
        <source>No name was given for the new preset.
</source>
        <translation>Für die neue Vorgabe wurde kein Name angegeben.
</translation>
    </message>
    <message>
        <source>The name of the new preset (&quot;%1&quot;) matches the name of a predefined preset.  Please choose a different name.</source>
        <translation>Der Name der neuen Vorgabe („%1“) stimmt mit dem Namen einer vordefinierten Vorgabe überein.  Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The name of the new preset (&quot;%1&quot;) contains a backslash ( \ ).  Please choose a name without one.</source>
        <translation>Der Name der neuen Vorgabe („%1“) enthält einen umgekehrten Schrägstrich ( \ ).  Bitte wählen Sie einen Namen ohne diesen.</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Vorhandene Vorgabe ersetzen?</translation>
    </message>
    <message>
        <source>Would you like to overwrite the existing preset named &quot;%1&quot;?</source>
        <translation>Möchten Sie die vorhandene Vorgabe „%1“ überschreiben?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the preset named &quot;%1&quot;?  Once deleted, it cannot be recovered.</source>
        <translation>Möchten Sie die Vorgabe „%1“ wirklich löschen?  Gelöscht lässt sie sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>Rename this preset:</source>
        <translation>Diese Vorgabe umbenennen:</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>The name of the new preset (&quot;%1&quot;) is too long to be stored.  Please choose a shorter name.</source>
        <translation>Der Name der neuen Vorgabe („%1“) ist zu lang, um gespeichert zu werden.  Bitte wählen Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; already exists.  Please choose a different name.</source>
        <translation>Eine Vorgabe „%1“ gibt es bereits.  Bitte wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>D_welcome</name>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Welcome to Quillmend!</source>
        <translation>Willkommen bei Quillmend!</translation>
    </message>
    <message>
        <source>Would you like to see an overview on how to get started with this program?</source>
        <translation>Möchten Sie eine Übersicht über die ersten Schritte mit diesem Programm sehen?</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again.</source>
        <translation>Nicht mehr fragen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>Help_window</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Quillmend Help</source>
        <translation>Quillmend-Hilfe</translation>
    </message>
</context>
<context>
    <name>Hot_key</name>
    <message>
        <source>This session offers no global hot keys.</source>
        <translation>Diese Sitzung bietet keine globalen Tastenkürzel.</translation>
    </message>
    <message>
        <source>The desktop did not allow it: it offers programs no global shortcuts, or the request was declined.  You can bind the command quillmend --clean-clipboard to Control-Alt-C in the desktop&apos;s keyboard settings instead; the help page of Program Options tells how.</source>
        <translation>Die Arbeitsumgebung hat es nicht erlaubt: Sie bietet Programmen keine globalen Tastenkürzel an, oder die Anfrage wurde abgelehnt.  Sie können den Befehl quillmend --clean-clipboard stattdessen in den Tastatureinstellungen der Arbeitsumgebung an Strg+Alt+C binden; die Hilfeseite der Programmoptionen beschreibt, wie.</translation>
    </message>
    <message>
        <source>Another program may be using this key combination.</source>
        <translation>Möglicherweise verwendet ein anderes Programm diese Tastenkombination.</translation>
    </message>
    <message>
        <source>Another program may be using this key combination.  This message may also appear if another copy of Quillmend is running.</source>
        <translation>Möglicherweise verwendet ein anderes Programm diese Tastenkombination.  Diese Meldung kann auch erscheinen, wenn eine andere Kopie von Quillmend läuft.</translation>
    </message>
</context>
<context>
    <name>Instance_link</name>
    <message>
        <source>XDG_RUNTIME_DIR does not name the user&apos;s runtime folder.</source>
        <translation>XDG_RUNTIME_DIR nennt nicht den Laufzeitordner des Benutzers.</translation>
    </message>
    <message>
        <source>The runtime folder &quot;%1&quot; %2.</source>
        <translation>Der Laufzeitordner „%1“ %2.</translation>
    </message>
    <message>
        <source>The running copy of Quillmend did not answer in time; it may still do as asked.</source>
        <translation>Die laufende Instanz von Quillmend hat nicht rechtzeitig geantwortet; sie führt die Anfrage vielleicht noch aus.</translation>
    </message>
    <message>
        <source>Unable to listen on &quot;%1&quot;: %2</source>
        <translation>Auf „%1“ kann nicht gelauscht werden: %2</translation>
    </message>
    <message>
        <source>Unable to tell who the user is: %1.</source>
        <translation>Der Benutzer lässt sich nicht ermitteln: %1.</translation>
    </message>
</context>
<context>
    <name>Portal_hot_key</name>
    <message>
        <source>Clean the text on the clipboard</source>
        <translation>Den Text in der Zwischenablage bereinigen</translation>
    </message>
</context>
<context>
    <name>Settings_store</name>
    <message>
        <source>The settings file &quot;%1&quot; %2.</source>
        <translation>Die Einstellungsdatei „%1“ %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; %2.</source>
        <translation>Der Ordner „%1“ %2.</translation>
    </message>
    <message>
        <source>  Nothing is saved until Quillmend is started again.</source>
        <translation>  Bis zum nächsten Start von Quillmend wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1

Move it aside as &quot;%2&quot; and start with the first-start settings?  With No, Quillmend starts with them this time only and leaves the file as it is.</source>
        <translation>%1

Die Datei in „%2“ umbenennen und mit den Einstellungen des ersten Starts beginnen?  Mit Nein startet Quillmend nur dieses Mal mit diesen Einstellungen und lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>Unable to move &quot;%1&quot; aside: it %2.</source>
        <translation>„%1“ kann nicht umbenannt werden: Sie %2.</translation>
    </message>
    <message>
        <source>  Quillmend starts with the settings it holds.</source>
        <translation>  Quillmend startet mit den Einstellungen, die sie enthält.</translation>
    </message>
    <message>
        <source>  Quillmend starts with the first-start settings.</source>
        <translation>  Quillmend startet mit den Einstellungen des ersten Starts.</translation>
    </message>
    <message>
        <source>Unable to hold the settings in memory.</source>
        <translation>Die Einstellungen können nicht im Speicher gehalten werden.</translation>
    </message>
    <message>
        <source>Unable to read or write the settings in the registry key &quot;%1&quot;.</source>
        <translation>Die Einstellungen im Registrierungsschlüssel „%1“ können nicht gelesen oder geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Text_file</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe or a device, for example).</source>
        <translation>Es ist keine gewöhnliche Datei (sondern zum Beispiel eine Pipe oder ein Gerät).</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB, the most text the editor holds.  The command quillmend-clean cleans larger files, for example:  quillmend-clean long.txt &gt; clean.txt</source>
        <translation>Die Datei ist größer als 1 MB, die größte Textmenge, die der Editor aufnimmt.  Der Befehl quillmend-clean bereinigt größere Dateien, zum Beispiel:  quillmend-clean long.txt &gt; clean.txt</translation>
    </message>
    <message>
        <source>Windows-1252, the file&apos;s encoding, cannot hold every character of the text.</source>
        <translation>Windows-1252, die Kodierung der Datei, kann nicht jedes Zeichen des Textes aufnehmen.</translation>
    </message>
</context>
<context>
    <name>ToolbarPresets</name>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Current Preset</source>
        <translation>Aktuelle Vorgabe</translation>
    </message>
    <message>
        <source>Change the preset used when cleaning text</source>
        <translation>Die Vorgabe für die Bereinigung wechseln</translation>
    </message>
</context>
<context>
    <name>capability_texts</name>
    <message>
        <source>Auto Clean: watches every program</source>
        <translation>Auto-Bereinigung: überwacht jedes Programm</translation>
    </message>
    <message>
        <source>Auto Clean: only while this window is active</source>
        <translation>Auto-Bereinigung: nur solange dieses Fenster aktiv ist</translation>
    </message>
    <message>
        <source>Auto Clean: not available in this session</source>
        <translation>Auto-Bereinigung: in dieser Sitzung nicht verfügbar</translation>
    </message>
    <message>
        <source>Hot key: works in every program</source>
        <translation>Tastenkürzel: funktioniert in jedem Programm</translation>
    </message>
    <message>
        <source>Hot key: waiting for the desktop&apos;s answer</source>
        <translation>Tastenkürzel: wartet auf die Antwort der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Hot key: not available in this session</source>
        <translation>Tastenkürzel: in dieser Sitzung nicht verfügbar</translation>
    </message>
    <message>
        <source>Hot key: turned off</source>
        <translation>Tastenkürzel: ausgeschaltet</translation>
    </message>
    <message>
        <source>Hot key: taken by another program</source>
        <translation>Tastenkürzel: von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>Hot key: asked for when you click OK</source>
        <translation>Tastenkürzel: wird beim Klick auf OK angefordert</translation>
    </message>
    <message>
        <source>Auto Clean and the hot key work in every program once the Quillmend extension for GNOME Shell is on: turn it on in the Extensions app, or run &quot;gnome-extensions enable quillmend@quillmend.org&quot;.  A newly installed extension shows there after you log in again.</source>
        <translation>Auto-Bereinigung und Tastenkürzel funktionieren in jedem Programm, sobald die Quillmend-Erweiterung für GNOME Shell eingeschaltet ist: Schalten Sie sie in der Anwendung „Erweiterungen“ ein oder führen Sie „gnome-extensions enable quillmend@quillmend.org“ aus.  Eine neu installierte Erweiterung erscheint dort, nachdem Sie sich erneut angemeldet haben.</translation>
    </message>
</context>
<context>
    <name>cleaning_sound</name>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Signalton</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Quillmend repairs text damaged by e-mail, web pages and PDF files.
When Quillmend is already running, the request goes to the running copy.</source>
        <translation>Quillmend repariert Text, der durch E-Mail, Webseiten und PDF-Dateien beschädigt wurde.
Läuft Quillmend bereits, geht die Anfrage an die laufende Instanz.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Clean the text on the clipboard (starting Quillmend hidden in the tray when it is not running).</source>
        <translation>Den Text in der Zwischenablage bereinigen (startet Quillmend verborgen im Infobereich, wenn es nicht läuft).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
Weitere Informationen erhalten Sie mit „%1 --help“.
</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Es kann nur eine Datei auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Der Dateiname ist leer.</translation>
    </message>
    <message>
        <source>A text file to open. After &quot;--&quot; every argument is a file name, even one that starts with &quot;-&quot;.</source>
        <translation>Eine zu öffnende Textdatei. Nach „--“ ist jedes Argument ein Dateiname, auch eines, das mit „-“ beginnt.</translation>
    </message>
    <message>
        <source>[--] [FILE]</source>
        <translation>[--] [DATEI]</translation>
    </message>
</context>
<context>
    <name>diagnostics</name>
    <message>
        <source>CRITICAL ERROR</source>
        <translation>KRITISCHER FEHLER</translation>
    </message>
    <message>
        <source>OOPS!</source>
        <translation>HOPPLA!</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>An internal error has occured.  (Error Codes: %1, %2)
If the problem persists, contact Brightfold for assistance (%3).</source>
        <translation>Ein interner Fehler ist aufgetreten.  (Fehlercodes: %1, %2)
Wenn das Problem bestehen bleibt, wenden Sie sich an Brightfold (%3).</translation>
    </message>
    <message>
        <source>  The settings file is &quot;%1&quot;.</source>
        <translation>  Die Einstellungsdatei ist „%1“.</translation>
    </message>
    <message>
        <source>  &quot;%1&quot;: %2.</source>
        <translation>  „%1“: %2.</translation>
    </message>
</context>
<context>
    <name>dialog_buttons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>help_pages</name>
    <message>
        <source>The help page &quot;%1&quot; is missing: Quillmend is not installed completely.</source>
        <translation>Die Hilfeseite „%1“ fehlt: Quillmend ist nicht vollständig installiert.</translation>
    </message>
    <message>
        <source>No web browser could be started for the support page.  Its address is:
%1</source>
        <translation>Für die Support-Seite konnte kein Webbrowser gestartet werden.  Ihre Adresse lautet:
%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>quillmend: %1 Later launches start copies of their own.
</source>
        <translation>quillmend: %1 Spätere Aufrufe starten jeweils eine eigene Instanz.
</translation>
    </message>
</context>
<context>
    <name>private_files</name>
    <message>
        <source>belongs to another user</source>
        <translation>gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>can be written by other users</source>
        <translation>kann von anderen Benutzern geschrieben werden</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>ist beschädigt</translation>
    </message>
    <message>
        <source>cannot be read (permission denied)</source>
        <translation>kann nicht gelesen werden (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>is read-only</source>
        <translation>ist schreibgeschützt</translation>
    </message>
    <message>
        <source>cannot be written: the disk is full</source>
        <translation>kann nicht geschrieben werden: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>is in use by another program</source>
        <translation>wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>ist kein Ordner</translation>
    </message>
    <message>
        <source>is a symbolic link</source>
        <translation>ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>cannot be used (%1)</source>
        <translation>kann nicht verwendet werden (%1)</translation>
    </message>
</context>
<context>
    <name>tray_menu</name>
    <message>
        <source>Current Preset</source>
        <translation>Aktuelle Vorgabe</translation>
    </message>
    <message>
        <source>Open/Restore Editor</source>
        <translation>Editor öffnen/wiederherstellen</translation>
    </message>
    <message>
        <source>Opens the text editor window</source>
        <translation>Öffnet das Fenster des Texteditors</translation>
    </message>
    <message>
        <source>Cleaning Options...</source>
        <translation>Bereinigungsoptionen...</translation>
    </message>
    <message>
        <source>Program Options...</source>
        <translation>Programmoptionen...</translation>
    </message>
    <message>
        <source>Auto Clean on Cut/Copy</source>
        <translation>Auto-Bereinigung beim Ausschneiden/Kopieren</translation>
    </message>
    <message>
        <source>Clean Clipboard Text	Ctrl+Alt+C</source>
        <translation>Zwischenablage bereinigen	Strg+Alt+C</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>word_lists</name>
    <message>
        <source>Unable to open file &quot;%1&quot;.  You may need to reinstall the program.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden.  Möglicherweise muss das Programm neu installiert werden.</translation>
    </message>
</context>
</TS>
