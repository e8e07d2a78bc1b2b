// SPDX-License-Identifier: GPL-3.0-or-later
// The one text document: its file, the format that file was stored in, and
// the New, Open, Save and Save As commands. The text itself lives in the
// editor view.
#pragma once

#include "Text_file.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class CQuillmenderEditView;
class Profile;
class Program_context;
class QFileDialog;
class QWidget;

class CQuillmenderDoc : public QObject {
    Q_OBJECT

public:
    CQuillmenderDoc(Program_context& context, CQuillmenderEditView& view, Profile& profile, QWidget* window);

    // The file types the open and save dialogs offer.
    static QString file_filter() { return tr("Text Files (*.txt);;All Files (*)"); }

    // "Untitled" for a new document, else the file's name.
    QString title() const;
    const QString& path_name() const { return path; }

    bool OnNewDocument();
    // Opens path as the document; false (after telling the user) when it cannot be.
    bool OnOpenDocument(const QString& path);
    // Reads path for opening; nothing (after telling the user, over window)
    // when it cannot be read. Start-up reads its file before any window exists.
    static std::optional<Text_file::Opened> read_file(const QString& path, QWidget* window);
    // Makes opened, read from path, the document.
    void show_file(const QString& path, Text_file::Opened opened);
    bool OnFileSave();
    bool OnFileSaveAs();
    // The Save As dialog, offering proposed.
    static std::unique_ptr<QFileDialog> save_as_dialog(QWidget* parent, const QString& proposed);
    // Asked before the document is closed or replaced: true when it may go.
    bool SaveModified();

signals:
    void title_changed(const QString& title);

private:
    bool save_to(const QString& target);
    void set_path(const QString& new_path);

    Program_context& context;
    CQuillmenderEditView& view;
    Profile& profile;
    QWidget* window;
    QString path;
    Text_format format;
};
