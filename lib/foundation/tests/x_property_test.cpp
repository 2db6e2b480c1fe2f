#include "x_property.h"

#include "date_formats.h"
#include "date_settings_fixture.h"
#include "date_time_ex.h"
#include "exceptions.h"
#include "string_types.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <cmath>

// A record object with one property of each kind that imports and print variables meet.
class TTestRecord : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count MEMBER FCount)
    Q_PROPERTY(qint64 Big MEMBER FBig)
    Q_PROPERTY(short Small MEMBER FSmall)
    Q_PROPERTY(uint Unsigned MEMBER FUnsigned)
    Q_PROPERTY(bool Active MEMBER FActive)
    Q_PROPERTY(TStatus Status MEMBER FStatus)
    Q_PROPERTY(double Weight MEMBER FWeight)
    Q_PROPERTY(TDateTime Aendd MEMBER FAendd)
    Q_CLASSINFO("Aendd", "TDateTime")
    Q_PROPERTY(TDateTimeEx NextTest MEMBER FNextTest)
    Q_PROPERTY(TString8 BIDNR MEMBER FBIDNR)
    Q_PROPERTY(TString4000 Memo MEMBER FMemo)
    Q_PROPERTY(QString Name MEMBER FName)
    Q_PROPERTY(QStringList Tags MEMBER FTags)

public:
    enum TStatus { stChecked, stLocked, stUnchecked };
    Q_ENUM(TStatus)

    int FCount = 5;
    qint64 FBig = 0;
    short FSmall = 7;
    uint FUnsigned = 3;
    bool FActive = true;
    TStatus FStatus = stLocked;
    double FWeight = 1.5;
    TDateTime FAendd = EncodeDateTime(2024, 3, 5, 10, 20, 30, 0);
    TDateTimeEx FNextTest;
    TString8 FBIDNR = "ABC";
    TString4000 FMemo;
    QString FName = QStringLiteral("name");
    QStringList FTags = {QStringLiteral("a")};
};

class XPropertyTest : public PinnedDateSettings {
protected:
    void SetUp() override
    {
        PinnedDateSettings::SetUp();
        R.FNextTest.SetLocal(EncodeDateTime(2024, 3, 5, 10, 20, 30, 0));
        R.FNextTest.SetTZO(60);
    }

    QVariant Get(const char* Name, bool AsText)
    {
        QVariant v = QStringLiteral("unchanged");
        GetXPropValue(&R, QString::fromUtf8(Name), AsText, v);
        return v;
    }

    TTestRecord R;
};

TEST_F(XPropertyTest, GetGivesOrdinalsOrNames)
{
    const struct {
        const char* Name;
        QVariant Value;
        QString Text;
    } cases[] = {
        {"Count", QVariant(5), QStringLiteral("5")},
        {"Active", QVariant(qint64{1}), QStringLiteral("True")},
        {"Status", QVariant(qint64{1}), QStringLiteral("stLocked")},
        {"NextTest", QVariant(R.FNextTest.GetLocal()), QStringLiteral("05.03.2024 10:20:30")},
        {"BIDNR", QVariant(QStringLiteral("ABC")), QStringLiteral("ABC")},
        {"Weight", QVariant(1.5), QStringLiteral("1,5")},
        {"Aendd", QVariant(R.FAendd), QStringLiteral("05.03.2024 10:20:30")},
        {"Name", QVariant(QStringLiteral("name")), QStringLiteral("name")},
        {"bidnr", QVariant(QStringLiteral("ABC")), QStringLiteral("ABC")},
        {"NoSuchField", QVariant(QStringLiteral("unchanged")), QStringLiteral("unchanged")},
        {"", QVariant(QStringLiteral("unchanged")), QStringLiteral("unchanged")},
    };
    for (const auto& c : cases) {
        const QVariant v = Get(c.Name, false);
        EXPECT_EQ(v.metaType(), c.Value.metaType()) << c.Name;
        EXPECT_EQ(v, c.Value) << c.Name;
        EXPECT_EQ(Get(c.Name, true), QVariant(c.Text)) << c.Name;
    }
    R.FActive = false;
    EXPECT_EQ(Get("Active", true), QVariant(QStringLiteral("False")));
    EXPECT_EQ(Get("Active", false), QVariant(qint64{0}));
    QVariant v;
    GetXPropValue(nullptr, QStringLiteral("Count"), false, v);
    EXPECT_FALSE(v.isValid());
}

TEST_F(XPropertyTest, SetReportsWhetherThePropertyExists)
{
    EXPECT_FALSE(SetXPropValue(&R, QStringLiteral("NoSuchField"), QStringLiteral("1")));
    EXPECT_FALSE(SetXPropValue(nullptr, QStringLiteral("Count"), QStringLiteral("1")));
    EXPECT_EQ(R.FCount, 5);
    EXPECT_TRUE(SetXPropValue(&R, QStringLiteral("tags"), QStringLiteral("b")));
    EXPECT_EQ(R.FTags, QStringList{QStringLiteral("a")});
    EXPECT_TRUE(SetXPropValue(&R, QStringLiteral("name"), QStringLiteral("new")));
    EXPECT_EQ(R.FName, QStringLiteral("new"));
}

TEST_F(XPropertyTest, SetIntegersStrictlyThenByTheirDigits)
{
    const struct {
        const char* Text;
        int Expected;
    } cases[] = {{"42", 42}, {" -12 ", -12}, {"1 234", 1234}, {"12-3", 12}, {"abc", 0}, {"", 0}};
    for (const auto& c : cases) {
        R.FCount = 99;
        EXPECT_TRUE(SetXPropValue(&R, QStringLiteral("Count"), QString::fromUtf8(c.Text)));
        EXPECT_EQ(R.FCount, c.Expected) << c.Text;
    }
    SetXPropValue(&R, QStringLiteral("Big"), QStringLiteral("9000000000"));
    EXPECT_EQ(R.FBig, 9000000000LL);
    SetXPropValue(&R, QStringLiteral("Count"), 17);
    EXPECT_EQ(R.FCount, 17);
    // A number that does not fit the property leaves it as it was.
    EXPECT_TRUE(SetXPropValue(&R, QStringLiteral("Small"), QStringLiteral("40000")));
    EXPECT_EQ(R.FSmall, 7);
    EXPECT_TRUE(SetXPropValue(&R, QStringLiteral("Unsigned"), QStringLiteral("-1")));
    EXPECT_EQ(R.FUnsigned, 3u);
    EXPECT_TRUE(SetXPropValue(&R, QStringLiteral("Count"), QStringLiteral("99999999999")));
    EXPECT_EQ(R.FCount, 17);
}

TEST_F(XPropertyTest, SetEnumerationsOnlyFromTrueOrFalse)
{
    const struct {
        const char* Text;
        bool Active;
        TTestRecord::TStatus Status;
    } cases[] = {
        {"False", false, TTestRecord::stChecked},
        {"True", true, TTestRecord::stLocked},
        {"true", true, TTestRecord::stUnchecked},
        {"stChecked", true, TTestRecord::stUnchecked},
        {"0", true, TTestRecord::stUnchecked},
    };
    SetXPropValue(&R, QStringLiteral("Active"), false);
    EXPECT_FALSE(R.FActive);
    for (const auto& c : cases) {
        R.FActive = true;
        R.FStatus = TTestRecord::stUnchecked;
        EXPECT_TRUE(SetXPropValue(&R, QStringLiteral("Active"), QString::fromUtf8(c.Text)));
        EXPECT_TRUE(SetXPropValue(&R, QStringLiteral("Status"), QString::fromUtf8(c.Text)));
        EXPECT_EQ(R.FActive, c.Active) << c.Text;
        EXPECT_EQ(R.FStatus, c.Status) << c.Text;
    }
}

TEST_F(XPropertyTest, SetTStringCutsToTheCapacityOfItsType)
{
    SetXPropValue(&R, QStringLiteral("BIDNR"), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(R.FBIDNR.Content(), QStringLiteral("ABCDEFGH"));
    SetXPropValue(&R, QStringLiteral("BIDNR"), QString());
    EXPECT_EQ(R.FBIDNR.Content(), QString());
    SetXPropValue(&R, QStringLiteral("Memo"), QString(3000, u'x'));
    EXPECT_EQ(R.FMemo.Content().size(), 3000);
    SetXPropValue(&R, QStringLiteral("Memo"), QString(5000, u'y'));
    EXPECT_EQ(R.FMemo.Content(), QString(4000, u'y'));
    SetXPropValue(&R, QStringLiteral("BIDNR"), QVariant::fromValue(TString30(QStringLiteral("0123456789"))));
    EXPECT_EQ(R.FBIDNR.Content(), QStringLiteral("01234567"));
}

TEST_F(XPropertyTest, SetDateTimeExKeepsTheOffset)
{
    SetXPropValue(&R, QStringLiteral("NextTest"), QStringLiteral("06.03.2024 08:00"));
    EXPECT_EQ(DateTimeToMSecs(R.FNextTest.GetLocal()), DateTimeToMSecs(EncodeDateTime(2024, 3, 6, 8, 0, 0, 0)));
    EXPECT_EQ(R.FNextTest.GetTZO(), 60);
    EXPECT_TRUE(R.FNextTest.TZODefined());
    SetXPropValue(&R, QStringLiteral("NextTest"), EncodeDate(2024, 1, 1));
    EXPECT_EQ(R.FNextTest.GetLocal(), EncodeDate(2024, 1, 1));
    TDateTimeEx other;
    other.SetLocal(EncodeDateTime(2024, 5, 6, 7, 8, 9, 10));
    other.SetTZO(-300);
    SetXPropValue(&R, QStringLiteral("NextTest"), QVariant::fromValue(other));
    EXPECT_EQ(R.FNextTest.GetLocal(), other.GetLocal());
    EXPECT_EQ(R.FNextTest.GetTZO(), 60);
    SetXPropValue(&R, QStringLiteral("NextTest"), QString());
    EXPECT_FALSE(R.FNextTest.Assigned());
    EXPECT_EQ(R.FNextTest.GetTZO(), 60);

    R.FNextTest.SetLocal(EncodeDate(2024, 1, 1));
    EXPECT_THROW(SetXPropValue(&R, QStringLiteral("NextTest"), QStringLiteral("31.02.2024")), EConvertError);
    EXPECT_EQ(R.FNextTest.GetLocal(), EncodeDate(2024, 1, 1));
}

TEST_F(XPropertyTest, SetFloatingPointFromNumberTexts)
{
    const struct {
        const char* Text;
        double Expected;
    } cases[] = {{"2,5", 2.5}, {"3.25", 3.25}, {"1E5", 100000.0}, {"", 0.0}};
    for (const auto& c : cases) {
        R.FWeight = -1;
        EXPECT_TRUE(SetXPropValue(&R, QStringLiteral("Weight"), QString::fromUtf8(c.Text)));
        EXPECT_DOUBLE_EQ(R.FWeight, c.Expected) << c.Text;
    }
    for (const char* text : {"abc", "1e5", "1.5kg"}) {
        SetXPropValue(&R, QStringLiteral("Weight"), QString::fromUtf8(text));
        EXPECT_TRUE(std::isnan(R.FWeight)) << text;
    }
    SetXPropValue(&R, QStringLiteral("Weight"), 1e-5);
    EXPECT_DOUBLE_EQ(R.FWeight, 1e-5);
}

TEST_F(XPropertyTest, SetTDateTimeFromISOTextsInLocalTime)
{
    SetXPropValue(&R, QStringLiteral("Aendd"), QStringLiteral("2024-03-05T10:20:30Z"));
    const QDateTime utc(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::UTC);
    EXPECT_EQ(DateTimeToMSecs(R.FAendd), DateTimeToMSecs(QDateTimeToDateTime(utc.toLocalTime())));
    SetXPropValue(&R, QStringLiteral("Aendd"), QStringLiteral("2024-03-05T10:20:30.5+01:00"));
    EXPECT_EQ(DateTimeToMSecs(R.FAendd),
              DateTimeToMSecs(QDateTimeToDateTime(utc.addSecs(-3600).addMSecs(500).toLocalTime())));
    // A text with "T" that is no ISO date-time falls back to the locale-aware number reader.
    SetXPropValue(&R, QStringLiteral("Aendd"), QStringLiteral("T45356,5"));
    EXPECT_DOUBLE_EQ(R.FAendd, 45356.5);
    // Without "T" a TDateTime property reads a number like any floating point property.
    SetXPropValue(&R, QStringLiteral("Aendd"), QStringLiteral("45356,25"));
    EXPECT_DOUBLE_EQ(R.FAendd, 45356.25);
    // A plain floating point property never reads ISO texts.
    SetXPropValue(&R, QStringLiteral("Weight"), QStringLiteral("2024-03-05T10:20:30Z"));
    EXPECT_TRUE(std::isnan(R.FWeight));
}

#include "x_property_test.moc"
