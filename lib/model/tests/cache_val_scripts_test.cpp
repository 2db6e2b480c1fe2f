#include "caches/cache_val_scripts.h"

#include "cache_fixture.h"

#include <memory>

namespace {

class ValScriptsTest : public CacheDBTest {
protected:
    void SetUp() override
    {
        CacheDBTest::SetUp();
        if (Stopped())
            return;
        FRegistry = std::make_unique<TTabChangeRegistry>(FClock.Clock());
        FCache = std::make_unique<TDCacheValScripts>(FDatabase->DBBase(), *FRegistry);
        FCache->CreateValScriptsDDL(FDatabase->DBBase());
    }
    int Rows() const { return Scalar(QStringLiteral("select count(*) from SysValScripts")).toInt(); }
    void AllowWrites() { FCache->SetWriteRight([] { return true; }); }

    TTestClock FClock;
    std::unique_ptr<TTabChangeRegistry> FRegistry;
    std::unique_ptr<TDCacheValScripts> FCache;
};

// The table is created once; a database that has it keeps it and its rows.
TEST_P(ValScriptsTest, TableIsCreatedWhenMissing)
{
    QStringList tables;
    FDatabase->DBBase().GetTableNames(tables, false);
    EXPECT_TRUE(tables.contains(QStringLiteral("SysValScripts"), Qt::CaseInsensitive));
    Exec(QStringLiteral("INSERT INTO SysValScripts (FormName, JSValCode) VALUES ('TDlgA', 'x')"));
    FCache->CreateValScriptsDDL(FDatabase->DBBase());
    EXPECT_EQ(Rows(), 1);
}

// Scripts come back as stored, line by line, whatever the quotes, backslashes and line
// breaks; a second save replaces the first; another program sees the change after its
// check interval.
TEST_P(ValScriptsTest, SavedScriptsComeBackUnchanged)
{
    AllowWrites();
    const struct {
        const char* Name;
        QStringList Lines;
    } cases[] = {
        {"quotes", {QStringLiteral("function main() {"), QStringLiteral("  return form.Field('it''s') == \"a\\\\b\\n\";"),
                    QStringLiteral("}")}},
        {"unicode and blanks", {QStringLiteral("  // Prüfung: Füllmenge ≤ 50 kg  "), QString(), QStringLiteral("\t")}},
        {"empty lines at the end", {QStringLiteral("x = 1;"), QString(), QString()}},
        {"one line", {QStringLiteral("return true;")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(FCache->SaveValScript(QStringLiteral("TDlgEditBEHKLASSE"), c.Lines));
        QStringList lines;
        EXPECT_TRUE(FCache->LoadValScript(QStringLiteral("TDlgEditBEHKLASSE"), lines));
        EXPECT_EQ(lines, c.Lines);
    }
    EXPECT_EQ(Rows(), 1);

    auto otherDB = FDatabase->Connect();
    TTestClock otherClock;
    TTabChangeRegistry otherRegistry(otherClock.Clock());
    TDCacheValScripts other(*otherDB, otherRegistry);
    QStringList lines;
    EXPECT_TRUE(other.LoadValScript(QStringLiteral("TDlgEditBEHKLASSE"), lines));
    EXPECT_TRUE(other.LoadValScript(QStringLiteral("TDlgEditBEHKLASSE"), lines));  // takes in the signal
    ASSERT_TRUE(FCache->SaveValScript(QStringLiteral("TDlgEditBEHKLASSE"), {QStringLiteral("return false;")}));
    other.LoadValScript(QStringLiteral("TDlgEditBEHKLASSE"), lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("return true;")});  // within the interval
    otherClock.Shift += 61 * 1000;
    other.LoadValScript(QStringLiteral("TDlgEditBEHKLASSE"), lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("return false;")});
}

// Form names are found without regard to case and to the order of the rows; a blank
// script gives its lines but answers false; a form without script gives nothing.
TEST_P(ValScriptsTest, LookupByFormName)
{
    Exec(QStringLiteral("INSERT INTO SysValScripts (FormName, JSValCode) VALUES ('TDlgZeta', 'z'), "
                        "('TDlgBlank', '  \r\n \r\n'), ('tdlgAlpha', 'a1\r\na2\r\n'), ('TDlgMid', 'm')"));
    const struct {
        const char* Form;
        bool Result;
        QStringList Lines;
    } cases[] = {
        {"TDLGALPHA", true, {QStringLiteral("a1"), QStringLiteral("a2")}},
        {"tdlgzeta", true, {QStringLiteral("z")}},
        {"TDlgMid", true, {QStringLiteral("m")}},
        {"TDlgBlank", false, {QStringLiteral("  "), QStringLiteral(" ")}},
        {"TDlgNone", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Form);
        QStringList lines{QStringLiteral("left over")};
        EXPECT_EQ(FCache->LoadValScript(QString::fromLatin1(c.Form), lines), c.Result);
        EXPECT_EQ(lines, c.Lines);
    }
}

// Changing a script needs the right: without a check set, or with one that says no,
// nothing is written and the refusal is reported.
TEST_P(ValScriptsTest, SavingNeedsTheRight)
{
    Exec(QStringLiteral("INSERT INTO SysValScripts (FormName, JSValCode) VALUES ('TDlgA', 'old')"));
    for (const bool withCheck : {false, true}) {
        SCOPED_TRACE(withCheck);
        if (withCheck)
            FCache->SetWriteRight([] { return false; });
        EXPECT_FALSE(FCache->SaveValScript(QStringLiteral("TDlgA"), {QStringLiteral("new")}));
        EXPECT_TRUE(FCache->LastError().contains(QStringLiteral("administrator right"))) << FCache->LastError().toStdString();
        QStringList lines;
        FCache->LoadValScript(QStringLiteral("TDlgA"), lines);
        EXPECT_EQ(lines, QStringList{QStringLiteral("old")});
    }
    AllowWrites();
    EXPECT_TRUE(FCache->SaveValScript(QStringLiteral("TDlgA"), {QStringLiteral("new")}));
    EXPECT_TRUE(FCache->LastError().isEmpty());
}

INSTANTIATE_DB_TEST_SUITE(ValScriptsTest);

}  // namespace
