// SPDX-License-Identifier: GPL-3.0-or-later
// The name of the preset the current settings came from, or "(no preset)"
// after hand edits. It announces each change, so that the toolbar's preset
// selector follows it wherever the change comes from.
#pragma once

#include <QObject>

#include <string>
#include <string_view>

class Preset_name : public QObject {
    Q_OBJECT

public:
    const std::string& value() const { return name; }
    // Makes text the name and announces it, also when it is the same.
    void set(std::string_view text);

    bool operator==(std::string_view text) const { return name == text; }

signals:
    void changed(const std::string& name);

private:
    std::string name;
};
