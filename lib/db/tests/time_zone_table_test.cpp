#include "para_tables.h"

#include "dm_para.h"
#include "time_zone_table.h"
#include "time_zones.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

TTimeZoneInformation Berlin2024()
{
    return TimeZoneInfoFromSystem(QStringLiteral("Europe/Berlin"), 2024);
}

TTimeZoneInformation SaoPaulo2018()
{
    return TimeZoneInfoFromSystem(QStringLiteral("America/Sao_Paulo"), 2018);
}

TDateTime ToDateTime(const QDateTime& UTC)
{
    return QDateTimeToDateTime(UTC.toUTC());
}

// A zone of the test and the year whose transitions it is checked at.
struct TZoneCase {
    const char* Iana;
    int Year;
};

const TZoneCase ZoneCases[] = {{"Europe/Berlin", 2024}, {"America/Sao_Paulo", 2018}};

}  // namespace

TEST(TimeZoneSQLTextTest, SQLServerFunctionsCountWeekdaysWithoutTheLoginsSettings)
{
    const auto kind = CreateTimeZoneTableSQL(SQL_MSSQL);
    const QStringList created = kind->CreateFunctionsSQL({});
    ASSERT_EQ(created.size(), 4);
    EXPECT_EQ(created.at(0), QStringLiteral("CREATE FUNCTION dbo.GetDefaultTimeZoneOffset()\nRETURNS int\nAS BEGIN\n"
                                            "RETURN datediff(minute, getutcdate(), getdate())\nend"));
    EXPECT_EQ(created.at(3), QStringLiteral("CREATE FUNCTION dbo.xgetdatetz\n(\n@tzid int\n) RETURNS datetime\nAS\nBEGIN\n"
                                            "\treturn dateadd(minute, dbo.GetTimeZoneOffsetTZ(@tzid, default), getutcdate())\nEND"));
    const QStringList dst = created.at(1).split(u'\n');
    EXPECT_EQ(dst.mid(0, 11), (QStringList{QStringLiteral("CREATE FUNCTION dbo.GetDSTTimePoint"), QStringLiteral("("),
                                           QStringLiteral("@Month smallint,"), QStringLiteral("@DOW smallint,"),
                                           QStringLiteral("@Day smallint,"), QStringLiteral("@Time datetime,"),
                                           QStringLiteral("@Year smallint"), QStringLiteral(")"),
                                           QStringLiteral("RETURNS datetime"), QStringLiteral("AS"), QStringLiteral("BEGIN")}));
    EXPECT_TRUE(dst.contains(QStringLiteral("\tset @firstday = dateadd(mm, (@Year-1900)*12 + @Month-1, 0);")));
    EXPECT_TRUE(dst.contains(QStringLiteral("\t\twhile (datediff(dd, 0, @lastday)+1) % 7 <> @DOW begin")));
    const QStringList offset = created.at(2).split(u'\n');
    EXPECT_EQ(offset.mid(0, 6), (QStringList{QStringLiteral("CREATE FUNCTION dbo.GetTimeZoneOffsetTZ"), QStringLiteral("("),
                                             QStringLiteral("@TZID int,"), QStringLiteral("@ForTimePoint datetime = NULL"),
                                             QStringLiteral(")"), QStringLiteral("RETURNS smallint")}));
    EXPECT_TRUE(offset.contains(QStringLiteral("\t\t\tif @ForTimePoint between @dststart and @dstend begin")));
    for (const QString& text : created) {
        // datepart(dw) follows DATEFIRST and text dates follow the login's language.
        EXPECT_FALSE(text.contains(QStringLiteral("datepart(dw"), Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("convert(datetime"), Qt::CaseInsensitive)) << text.toStdString();
    }
    const QStringList replaced = kind->CreateFunctionsSQL({QStringLiteral("getdstTimePoint")});
    EXPECT_TRUE(replaced.at(1).startsWith(QStringLiteral("ALTER FUNCTION dbo.GetDSTTimePoint\n")));
    EXPECT_TRUE(replaced.at(2).startsWith(QStringLiteral("CREATE FUNCTION dbo.GetTimeZoneOffsetTZ\n")));

    const QStringList table = kind->CreateTableSQL().split(u'\n');
    EXPECT_EQ(table.first(), QStringLiteral("CREATE TABLE [TimeZoneInformation] ("));
    EXPECT_EQ(table.at(1), QStringLiteral("\t[tz_ID] int IDENTITY(1,1) NOT NULL,"));
    EXPECT_TRUE(table.contains(QStringLiteral("\t[tz_Bias] int NOT NULL DEFAULT 0,")));
    EXPECT_TRUE(table.contains(QStringLiteral("\t[tz_DaylightDateTime] datetime2(3) NULL,")));
    EXPECT_EQ(table.at(table.size() - 2), QStringLiteral("\tCONSTRAINT [PK_TimeZoneInformation] PRIMARY KEY ([tz_ID])"));
}

TEST(TimeZoneSQLTextTest, NoTSQLReachesTheOtherKinds)
{
    for (TSQLType kind : {SQL_MYSQL, SQL_SQLITE, SQL_ACCESS}) {
        const auto sql = CreateTimeZoneTableSQL(kind);
        const QString all = sql->CreateTableSQL() + sql->CreateFunctionsSQL({}).join(u'\n');
        for (const char* tsql : {"dbo.", "@", "getdate()", "getutcdate()", "datepart", "IDENTITY"})
            EXPECT_FALSE(all.contains(QString::fromLatin1(tsql), Qt::CaseInsensitive)) << kind << " " << tsql;
    }
    EXPECT_TRUE(CreateTimeZoneTableSQL(SQL_SQLITE)->CreateFunctionsSQL({}).isEmpty());
}

TEST(TimeZoneRuleTest, TheSQLRuleAgreesWithTheSystemZoneDataAroundEachChange)
{
    for (const TZoneCase& c : ZoneCases) {
        const QTimeZone tz(c.Iana);
        const TTimeZoneInformation zone = TimeZoneInfoFromSystem(QString::fromLatin1(c.Iana), c.Year);
        ASSERT_TRUE(zone.HasDSTChange()) << c.Iana;
        const QTimeZone::OffsetDataList changes =
            tz.transitions(QDateTime(QDate(c.Year, 1, 1), QTime(0, 0), Qt::UTC), QDateTime(QDate(c.Year, 12, 31), QTime(23, 59), Qt::UTC));
        ASSERT_EQ(changes.size(), 2) << c.Iana;
        for (const QTimeZone::OffsetData& change : changes) {
            for (int minutes : {-1, 1, 60 * 24 * 30}) {
                const QDateTime at = change.atUtc.addSecs(minutes * 60);
                const TDateTime standardLocal = ToDateTime(at) + zone.tz_Bias / MinsPerDay;
                EXPECT_EQ(ZoneOffsetBySQLRule(zone, standardLocal, 0), tz.offsetFromUtc(at) / 60)
                    << c.Iana << " " << at.toString(Qt::ISODate).toStdString();
                EXPECT_EQ(ZoneOffsetBySQLRule(zone, std::nullopt, ToDateTime(at)), tz.offsetFromUtc(at) / 60);
            }
            // Both bounds count as daylight saving.
            const TDateTime atChange = ToDateTime(change.atUtc);
            EXPECT_EQ(ZoneOffsetBySQLRule(zone, std::nullopt, atChange), zone.tz_Bias + zone.tz_DaylightBias) << c.Iana;
        }
    }
}

class TimeZoneTableTest : public ParaDbTest {
protected:
    std::unique_ptr<TDTimeZoneInformationSQL> Zones(QList<TTimeZoneInformation> Source) const
    {
        auto zones = std::make_unique<TDTimeZoneInformationSQL>(DB());
        zones->SetZoneSource([Source] { return Source; });
        return zones;
    }

    QString Column(std::int32_t Id, const QString& Name) const
    {
        return Scalar(u"select "_qs + Name + u" from TimeZoneInformation where tz_ID = "_qs + QString::number(Id));
    }

    // The value of an SQL expression of the zone functions.
    int EvalInt(const QString& Expression) const { return Scalar(u"select "_qs + Expression).toInt(); }
    TDateTime EvalDateTime(const QString& Expression) const
    {
        TQueryX q(DB());
        q.SQL() = QStringList{u"select "_qs + Expression};
        q.Open();
        return q.Eof() ? 0 : q.Fields()[0].AsDateTime();
    }

    QString Literal(TDateTime Value) const
    {
        TQueryX q(DB());
        return q.QDateTimeStr(Value, msWithMilliSeconds);
    }

    std::int32_t IdOf(TDTimeZoneInformationSQL& Zones, const QString& NameReg) const
    {
        for (int i = 0; i < Zones.Count(); ++i)
            if (Zones.Item(i).tz_NameReg.Content() == NameReg)
                return Zones.Item(i).tz_ID;
        return 0;
    }
};

TEST_P(TimeZoneTableTest, TheUpdateInsertsNewZonesAndWritesOnlyWhatChanged)
{
    const auto zones = Zones({Berlin2024(), SaoPaulo2018()});
    EXPECT_EQ(zones->UpdateTimeZoneTable(), 2);
    EXPECT_EQ(zones->UpdateTimeZoneTable(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from TimeZoneInformation")), QStringLiteral("2"));
    const std::int32_t berlin = IdOf(*zones, Berlin2024().tz_NameReg);
    const std::int32_t saoPaulo = IdOf(*zones, SaoPaulo2018().tz_NameReg);
    ASSERT_GT(berlin, 0);
    ASSERT_GT(saoPaulo, 0);
    EXPECT_EQ(Column(berlin, QStringLiteral("tz_DaylightDateMonth")), QStringLiteral("3"));
    EXPECT_EQ(Column(berlin, QStringLiteral("tz_StandardDateDay")), QStringLiteral("5"));

    // A new display name and a rule that is gone: one update each, the ids stay.
    TTimeZoneInformation renamed = Berlin2024();
    renamed.tz_Name = QStringLiteral("Berlin, Plant 2");
    const auto later = Zones({renamed, TimeZoneInfoFromSystem(QStringLiteral("America/Sao_Paulo"), 2020)});
    EXPECT_EQ(later->UpdateTimeZoneTable(), 2);
    EXPECT_EQ(later->SelectTimeZoneInformation(berlin).tz_Name.Content(), QStringLiteral("Berlin, Plant 2"));
    EXPECT_EQ(Column(saoPaulo, QStringLiteral("tz_StandardDateMonth")), QString());
    EXPECT_EQ(Column(saoPaulo, QStringLiteral("tz_StandardDateTime")), QString());
    EXPECT_EQ(Column(saoPaulo, QStringLiteral("tz_DaylightDateTime")), QString());
    EXPECT_EQ(Column(saoPaulo, QStringLiteral("tz_DaylightBias")), QStringLiteral("0"));

    // Read back in order of the offset; an unknown id adds nothing.
    const auto fresh = Zones({});
    fresh->LoadTimeZones();
    ASSERT_EQ(fresh->Count(), 2);
    EXPECT_EQ(fresh->Item(0).tz_ID, saoPaulo);
    EXPECT_EQ(fresh->SelectTimeZoneInformation(9999).tz_ID, 0);
    EXPECT_EQ(fresh->SelectTimeZoneInformation(9999).tz_ID, 0);
    EXPECT_EQ(fresh->Count(), 2);
    const TTimeZoneInformation b = fresh->SelectTimeZoneInformation(berlin);
    EXPECT_EQ(b.tz_DaylightDateTime, Berlin2024().tz_DaylightDateTime);
    EXPECT_FALSE(b.tz_DaylightDateTimeIsNull);
    EXPECT_TRUE(fresh->SelectTimeZoneInformation(saoPaulo).tz_StandardDateTimeIsNull);

    // The program's zone module reads the same table.
    UseTimeZoneTable(DB());
    EXPECT_EQ(TimeZones().SelectTimeZoneInformation(berlin).tz_Name.Content(), QStringLiteral("Berlin, Plant 2"));
    FreeTimeZones();
    SetUseThisTDTimeZoneInformationClass(TimeZoneInformationClassOf<TDTimeZoneInformation>());
}

TEST_P(TimeZoneTableTest, TheSQLFunctionsAgreeWithTheSystemZoneData)
{
    const auto zones = Zones({Berlin2024(), SaoPaulo2018()});
    ASSERT_EQ(zones->UpdateTimeZoneTable(), 2);
    EXPECT_TRUE(CreateTimeZoneInformationDDL(DB()));  // replacing the functions works too
    for (const TZoneCase& c : ZoneCases) {
        const QTimeZone tz(c.Iana);
        const TTimeZoneInformation zone = TimeZoneInfoFromSystem(QString::fromLatin1(c.Iana), c.Year);
        const QString id = QString::number(IdOf(*zones, zone.tz_NameReg));
        const QTimeZone::OffsetDataList changes =
            tz.transitions(QDateTime(QDate(c.Year, 1, 1), QTime(0, 0), Qt::UTC), QDateTime(QDate(c.Year, 12, 31), QTime(23, 59), Qt::UTC));
        ASSERT_EQ(changes.size(), 2);
        for (const QTimeZone::OffsetData& change : changes) {
            for (int minutes : {-1, 1, 0}) {
                const QDateTime at = change.atUtc.addSecs(minutes * 60);
                const TDateTime standardLocal = ToDateTime(at) + zone.tz_Bias / MinsPerDay;
                // At the change itself both bounds count as daylight saving.
                const int expected = minutes == 0 ? zone.tz_Bias + zone.tz_DaylightBias : tz.offsetFromUtc(at) / 60;
                EXPECT_EQ(EvalInt(u"GetTimeZoneOffsetTZ("_qs + id + u", "_qs + Literal(standardLocal) + u')'), expected)
                    << c.Iana << " " << at.toString(Qt::ISODate).toStdString();
            }
            // The change instant itself, from the rule's columns.
            const bool starts = change.daylightTimeOffset != 0;
            const int shift = starts ? zone.tz_Bias : zone.tz_Bias + zone.tz_DaylightBias;
            const TDateTime timeUTC = 2.0 + TimeOf(starts ? zone.tz_DaylightDateTime : zone.tz_StandardDateTime) - shift / MinsPerDay;
            const TDateTime point = EvalDateTime(u"GetDSTTimePoint("_qs + QString::number(starts ? zone.tz_DaylightDateMonth : zone.tz_StandardDateMonth)
                                       + u", "_qs + QString::number(starts ? zone.tz_DaylightDateDOW : zone.tz_StandardDateDOW)
                                       + u", "_qs + QString::number(starts ? zone.tz_DaylightDateDay : zone.tz_StandardDateDay)
                                       + u", "_qs + Literal(timeUTC) + u", "_qs + QString::number(c.Year) + u')');
            EXPECT_EQ(DateTimeToLinearMSecs(point), DateTimeToLinearMSecs(ToDateTime(change.atUtc)))
                << c.Iana << " " << change.atUtc.toString(Qt::ISODate).toStdString();
        }
    }

    // Now: the zone's time and offset, and the server's own offset for an unknown zone.
    const QString berlin = QString::number(IdOf(*zones, Berlin2024().tz_NameReg));
    const int berlinNow = QTimeZone("Europe/Berlin").offsetFromUtc(QDateTime::currentDateTimeUtc()) / 60;
    EXPECT_EQ(EvalInt(u"GetTimeZoneOffsetTZ("_qs + berlin + u", NULL)"_qs), berlinNow);
    const TDateTime zoneNow = EvalDateTime(u"xgetdatetz("_qs + berlin + u')');
    EXPECT_NEAR((zoneNow - NowUTC()) * MinsPerDay, berlinNow, 1);
    const int own = QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTimeUtc()) / 60;
    EXPECT_EQ(EvalInt(QStringLiteral("GetTimeZoneOffsetTZ(9999, NULL)")), own);
    EXPECT_EQ(EvalInt(QStringLiteral("GetDefaultTimeZoneOffset()")), own);

    TDMPara para(DB());
    const TDateTimeEx serverInBerlin = para.SelectServerTimeEx(berlin.toInt());
    EXPECT_EQ(serverInBerlin.GetTZO(), berlinNow);
    EXPECT_NEAR((serverInBerlin.GetUTC() - NowUTC()) * MinsPerDay, 0, 1);
}

INSTANTIATE_PARA_TEST_SUITE(TimeZoneTableTest);
