// SPDX-License-Identifier: GPL-3.0-or-later
#include "Message.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// A catalogue of a few formats, as the desktop program's translator looks them up.
class MessageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = set_message_translator([this](const char* context, const std::string& format) {
            const auto found = catalogue.find({context, format});
            return found == catalogue.end() ? format : found->second;
        });
    }
    void TearDown() override { set_message_translator(std::move(previous)); }

    std::map<std::pair<std::string, std::string>, std::string> catalogue{
        {{"Settings_store", "The settings file \"%1\" %2."}, "Die Einstellungsdatei „%1“ %2."},
        {{"private_files", "is read-only"}, "ist schreibgeschützt"},
        {{"Settings_store", "Unable to move \"%1\" aside: it %2."}, "„%1“ kann nicht umbenannt werden: Sie %2."},
        {{"Order", "%1 of %2"}, "%2: %1"},
        // Listed under another context than the one asked for: not this message's text.
        {{"Other", "is read-only"}, "falsch"},
    };
    Message_translator previous;
};

TEST_F(MessageTest, EnglishFillsThePlaceholdersAndShownTranslatesEveryFormatItHolds)
{
    const Message message = QM_TEXT("Settings_store", "The settings file \"%1\" %2.")
                                .arg("/home/a/store")
                                .arg(QM_TEXT("private_files", "is read-only"));
    EXPECT_EQ(message.english(), "The settings file \"/home/a/store\" is read-only.");
    EXPECT_EQ(message.shown(), "Die Einstellungsdatei „/home/a/store“ ist schreibgeschützt.");
}

TEST_F(MessageTest, NamesAndPlaceholdersInArgumentsStayAsTheyAre)
{
    struct Case {
        Message message;
        std::string english;
        std::string shown;
    };
    const Case cases[] = {
        // A name that reads like a format of the catalogue is a name.
        {QM_TEXT("Settings_store", "Unable to move \"%1\" aside: it %2.").arg("is read-only").arg("%1%2"),
         "Unable to move \"is read-only\" aside: it %1%2.", "„is read-only“ kann nicht umbenannt werden: Sie %1%2."},
        // A translation may put the arguments in another order.
        {QM_TEXT("Order", "%1 of %2").arg("3").arg("5"), "3 of 5", "5: 3"},
        // A placeholder without an argument is left for the reader to see.
        {QM_TEXT("Order", "%1 of %2").arg("3"), "3 of %2", "%2: 3"},
        {Message("100%1 sure"), "100%1 sure", "100%1 sure"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.message.english(), c.english);
        EXPECT_EQ(c.message.shown(), c.shown);
    }
}

TEST_F(MessageTest, JoinedMessagesAreTranslatedEachOnItsOwn)
{
    const Message joined = QM_TEXT("private_files", "is read-only") + "  " + QM_TEXT("Other", "is read-only");
    EXPECT_EQ(joined.english(), "is read-only  is read-only");
    EXPECT_EQ(joined.shown(), "ist schreibgeschützt  falsch");
}

TEST_F(MessageTest, WithoutATranslatorShownIsTheEnglish)
{
    set_message_translator(nullptr);
    const Message message = QM_TEXT("Settings_store", "The settings file \"%1\" %2.").arg("f").arg("is damaged");
    EXPECT_EQ(message.shown(), message.english());
}

} // namespace
