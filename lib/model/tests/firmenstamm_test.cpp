#include "records/firmenstamm.h"

#include "caches/tab_change_ctrl.h"
#include "storage/bid_klassifikation.h"

#include "para_tables.h"
#include "tools.h"

#include <QThread>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class FirmenstammTest : public ParaDbTest {
protected:
    void TearDown() override
    {
        FFirma.reset();
        ParaDbTest::TearDown();
    }

    TFirmenstamm& Firma(const QString& CCode = QStringLiteral("DE"))
    {
        FFirma = std::make_unique<TFirmenstamm>();
        FFirma->Init(DB(), [this](std::int32_t Werk) {
            ++FCallbackCalls;
            return Werk * 10;
        });
        FFirma->SetDefaultCCode(CCode);
        return *FFirma;
    }

    // Writes a constant's value as the parameter module writes it.
    void Store(const TFConstDef& d, const QVariant& Value) const
    {
        TDMPara para(DB());
        SetConfirmCriticalParamChange([](const TAParameter&) { return true; });
        bool ok = false;
        switch (d.Kind) {
        case fckBoolean:
            ok = para.XSetBoolean(d.Klasse, d.Abschnitt, d.Schluessel, Value.toBool(), false, d.Level);
            break;
        case fckInteger:
            ok = para.XSetInteger(d.Klasse, d.Abschnitt, d.Schluessel, Value.toInt(), false, d.Level);
            break;
        case fckDouble:
            ok = para.XSetDouble(d.Klasse, d.Abschnitt, d.Schluessel, Value.toDouble(), false, d.Level);
            break;
        default:
            ok = para.XSetString(d.Klasse, d.Abschnitt, d.Schluessel, Value.toString(), false, d.Level);
            break;
        }
        ASSERT_TRUE(ok) << d.Getter;
    }

    const TFConstDef& Def(const char* Getter) const
    {
        for (const TFConstDef& d : TFirmenstamm::ConstDefs())
            if (QLatin1String(d.Getter) == QLatin1String(Getter))
                return d;
        throw Exception(QStringLiteral("no such constant"));
    }

    QString Column(const TFConstDef& d, const QString& Name) const
    {
        return Scalar(u"select "_qs + Name + u" from Parameter where Klasse = '"_qs + d.Klasse + u"' and Abschnitt = '"_qs +
                      d.Abschnitt + u"' and Schluessel = '"_qs + d.Schluessel + u'\'');
    }

    // What a getter gives for a stored (or default) value: the shaping of its table entry.
    static QVariant Shaped(const TFConstDef& d, const QVariant& Got, const QVariant& Value)
    {
        if (Got.typeId() == QMetaType::QChar) {
            const QString s = Value.toString();
            return QVariant::fromValue(s.isEmpty() ? QChar(u' ') : s.at(0));
        }
        if (QLatin1String(d.Getter) == QLatin1String("GetImageDir"))
            return QVariant(TDMPara::MakePath(Value.toString().replace(QStringLiteral("%EXEDIR%"), ExeDir())));
        return Value;
    }

    // A stored value that differs from the default.
    static QVariant OtherValue(const TFConstDef& d, const QVariant& Default)
    {
        switch (d.Kind) {
        case fckBoolean:
            return QVariant(!Default.toBool());
        case fckInteger:
            return QVariant(Default.toInt() + 7);
        case fckDouble:
            return QVariant(Default.toDouble() + 2.5);
        default:
            return QVariant(QStringLiteral("/Zq"));
        }
    }

    std::unique_ptr<TFirmenstamm> FFirma;
    std::atomic<int> FCallbackCalls{0};
};

TEST_P(FirmenstammTest, EveryConstantGivesItsDefaultCreatesItsRowAndThenItsStoredValue)
{
    TFirmenstamm& f = Firma();
    SetParaAutoCreate(true);  // after the module's creation, which takes the database's setting
    std::vector<QVariant> defaults;
    for (const TFConstDef& d : TFirmenstamm::ConstDefs()) {
        SCOPED_TRACE(d.Getter);
        const QVariant def = d.Default(f);
        defaults.push_back(def);
        const QVariant got = d.Get(f);
        EXPECT_EQ(got, Shaped(d, got, def));
        // The row now holds the default with the comment, the unit and the level (an empty
        // text is never created).
        if (d.Kind == fckString && def.toString().isEmpty()) {
            EXPECT_EQ(Column(d, QStringLiteral("count(*)")), QStringLiteral("0"));
            continue;
        }
        EXPECT_EQ(Column(d, QStringLiteral("Information")), d.Comment);
        EXPECT_EQ(Column(d, QStringLiteral("Einheit")), d.Unit);
        EXPECT_EQ(Column(d, QStringLiteral("AdminPermission")) == QLatin1String("1"), d.Level == AP_WITHADMINPERMISSION);
    }
    std::size_t i = 0;
    for (const TFConstDef& d : TFirmenstamm::ConstDefs())
        Store(d, OtherValue(d, defaults[i++]));
    // Cached: the stored values are not seen before the cache is cleared.
    EXPECT_EQ(f.GetTSCAusgeschieden(), 5);
    f.ClearCache();
    i = 0;
    for (const TFConstDef& d : TFirmenstamm::ConstDefs()) {
        SCOPED_TRACE(d.Getter);
        const QVariant got = d.Get(f);
        EXPECT_EQ(got, Shaped(d, got, OtherValue(d, defaults[i++])));
    }
}

TEST_P(FirmenstammTest, CountryAndErpSystemDecideTheirDefaults)
{
    struct Case {
        const char* CCode;
        std::int32_t Erp;
        bool KeyMitGroesse, MultiStep, PalletisedBIDChange, PalInvAdd, IsRSA, OldEqualNew;
        std::int32_t Explode;
    };
    const Case cases[] = {
        {"AT", ERP_WURTEL, true, false, false, false, false, true, 1},
        {"BR", ERP_KT, false, true, false, true, true, true, 0},
        {"DE", ERP_PEMVAR, false, false, true, true, false, true, 1},
        {"UK", ERP_RUXEL, false, false, false, false, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.CCode);
        TFirmenstamm& f = Firma(QString::fromLatin1(c.CCode));
        EXPECT_EQ(f.GetERPSystem(), c.Erp);
        EXPECT_EQ(f.GetKeyMitGroesse(), c.KeyMitGroesse);
        EXPECT_EQ(f.GetMultiStepPal(), c.MultiStep);
        EXPECT_EQ(f.GetManageBasicData(), c.MultiStep);
        EXPECT_EQ(f.GetConfirmRepallet(), c.MultiStep);
        EXPECT_EQ(f.GetAskStripPalOnFill(), c.MultiStep);
        EXPECT_EQ(f.GetAskStripPalOnPal(), c.MultiStep);
        EXPECT_EQ(f.GetFillPalOpenOnAna(), c.MultiStep);
        EXPECT_EQ(f.GetPalletisedBIDChange(), c.PalletisedBIDChange);
        EXPECT_EQ(f.GetPalInvAddRecords(), c.PalInvAdd);
        EXPECT_EQ(f.GetPalInvCylinderExplode(), c.Explode);
        EXPECT_EQ(f.GetIsRSA(), c.IsRSA);
        EXPECT_EQ(f.GetForceBIDCCODE(), c.IsRSA);
        EXPECT_EQ(f.GetUseRuleOldEqualNewTSC(), c.OldEqualNew);
    }
    // A stored ERP system rules over the country.
    Store(Def("GetERPSystem"), 2);
    TFirmenstamm& f = Firma(QStringLiteral("DE"));
    EXPECT_EQ(f.GetERPSystemName(), QStringLiteral("Korvu Template"));
    EXPECT_TRUE(f.GetManageBasicData());
    EXPECT_FALSE(f.GetPalletisedBIDChange());
    EXPECT_EQ(f.GetPalInvCylinderExplode(), 0);
}

TEST_P(FirmenstammTest, ShapedGettersAndTheTemporarySortOrder)
{
    Store(Def("GetBIDCCodeSeparator"), QStringLiteral("-/"));
    Store(Def("GetImageDir"), QStringLiteral("%exedir%pics"));
    TFirmenstamm& f = Firma();
    EXPECT_EQ(f.GetBIDCCodeSeparator(), QChar(u'-'));
    EXPECT_EQ(f.GetArticleSuffixQOB(), QChar(u' '));
    EXPECT_EQ(f.GetImageDir(), ExeDir() + u"pics/"_qs);
    EXPECT_DOUBLE_EQ(f.GetKappenGewicht(), 1.1);
    EXPECT_TRUE(f.GetAnzeigeAbsteigend());
    f.SetTmpBehSortEvents(false);
    EXPECT_FALSE(f.GetAnzeigeAbsteigend());
    f.ResetBehSortEvents();
    EXPECT_TRUE(f.GetAnzeigeAbsteigend());
    f.GetERPSystem();
    Store(Def("GetERPSystem"), 7);
    f.ClearCache();
    EXPECT_EQ(f.GetERPSystemName(), QStringLiteral("Undefined"));
}

// The identifier settings follow the variable-length mode of the country unless stored.
TEST_P(FirmenstammTest, IdentifierSettingsFollowTheCountry)
{
    struct Case {
        QString Country;
        bool AllowTypeInfo;
        bool Force;
    };
    for (const Case& c : {Case{QStringLiteral("DE"), true, false}, Case{QStringLiteral("BR"), false, true}}) {
        SCOPED_TRACE(c.Country.toStdString());
        TFirmenstamm& f = Firma(c.Country);
        EXPECT_EQ(f.GetAllowBCTypeINFO(), c.AllowTypeInfo);
        EXPECT_EQ(f.GetForceBIDCCODE(), c.Force);
        EXPECT_EQ(f.GetBIDCheckDigitSeparators(), QStringLiteral("*-"));
        EXPECT_EQ(f.GetBIDCCodeSeparator(), QChar(u'.'));
    }
    Store(Def("GetAllowBCTypeINFO"), true);
    Store(Def("GetBIDCheckDigitSeparators"), QStringLiteral("/"));
    TFirmenstamm& f = Firma(QStringLiteral("BR"));
    EXPECT_TRUE(f.GetAllowBCTypeINFO());
    EXPECT_EQ(f.GetBIDCheckDigitSeparators(), QStringLiteral("/"));
}

// The start-up takes the country from the parameter, hands it to the caches and installs
// the pallet check on the given patterns (an invalid one never matches).
TEST_P(FirmenstammTest, StartUpSetsTheCountryAndInstallsTheChecks)
{
    TDMPara para(DB());
    SetConfirmCriticalParamChange([](const TAParameter&) { return true; });
    ASSERT_TRUE(para.XSetString(u"DEFAULTS"_qs, u"BEHAELTER"_qs, u"CCode"_qs, u"br"_qs, false, AP_UNDEFINED));
    TFirmenstamm& f = Firma(QStringLiteral("DE"));
    TTabChangeRegistry registry;
    LoadFirmenStamm(f, registry, {u"PAL[0-9]{4}"_qs, u"(["_qs});
    EXPECT_EQ(f.DefaultCCode(), u"BR"_qs);
    EXPECT_EQ(registry.GlobalLoadKey(), u"BR"_qs);
    EXPECT_TRUE(f.GetForceBIDCCODE());  // read for the new country, not the one of Init
    EXPECT_TRUE(CheckIsPalettenBarcode(u"PAL1234"_qs));
    EXPECT_FALSE(CheckIsPalettenBarcode(u"XPAL1234"_qs));
    EXPECT_FALSE(CheckBehaelterPalettenBID(u"PAL1234"_qs));  // no active range loaded
    SetIsPalettenBarcodeFkt({});
    SetCheckBehaelterPalettenBID({});
    SetForceBIDCCode(false);
    SetAllowBCTypeInfo(true);
    SetBIDDefaultCCode(QString());
}

TEST_P(FirmenstammTest, CachedConstantsNeedNoDatabaseAndClearOnlyTheirExactSection)
{
    TFirmenstamm& f = Firma();
    EXPECT_EQ(f.GetTSCAbgelaufen(), 3);
    EXPECT_EQ(f.GetKatSPG(), QStringLiteral("SPG"));
    Store(Def("GetTSCAbgelaufen"), 33);
    Store(Def("GetKatSPG"), QStringLiteral("XYZ"));
    f.ClearCache(QStringLiteral("TEILBESTAND"));
    EXPECT_EQ(f.GetTSCAbgelaufen(), 33);
    EXPECT_EQ(f.GetKatSPG(), QStringLiteral("SPG"));
    f.ClearCache(QStringLiteral("Stamm"));  // not the section as the getters write it
    EXPECT_EQ(f.GetKatSPG(), QStringLiteral("SPG"));
    // Once cached, a constant is served without the database.
    Exec(QStringLiteral("drop table Parameter"));
    EXPECT_EQ(f.GetTSCAbgelaufen(), 33);
    f.ClearCache(QStringLiteral("STAMM"));
    EXPECT_ANY_THROW(f.GetKatSPG());  // a database error reaches the caller, nothing cached
    EXPECT_ANY_THROW(f.GetKatSPG());
}

TEST_P(FirmenstammTest, ConcurrentFirstReadsAgreeOnOneValue)
{
    Store(Def("GetTSCAusgeschieden"), 42);
    Store(Def("GetKatSPG"), QStringLiteral("MIX"));
    TFirmenstamm& f = Firma();
    constexpr int threads = 8;
    std::atomic<int> ready{0};
    std::atomic<int> wrong{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            ++ready;
            while (ready.load() < threads)
                std::this_thread::yield();
            for (int round = 0; round < 3; ++round) {
                if (f.GetTSCAusgeschieden() != 42 || f.GetKatSPG() != QLatin1String("MIX") ||
                    f.GetMaxImageSize() != 500)
                    ++wrong;
            }
        });
    // The thread of the parameter module reads meanwhile too.
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(f.GetTSCAusgeschieden(), 42);
    for (std::thread& t : pool)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_P(FirmenstammTest, PlantTimeZoneIsAskedWhileUnknown)
{
    TFirmenstamm& f = Firma();
    f.SetWerkNummer(3);
    EXPECT_EQ(f.WerkTZID(), 30);
    EXPECT_EQ(f.WerkTZID(), 30);
    EXPECT_EQ(FCallbackCalls.load(), 1);
    f.SetWerkNummer(4);
    EXPECT_EQ(f.WerkTZID(), 40);
    EXPECT_EQ(FCallbackCalls.load(), 2);
    f.SetWerkNummer(0);  // an id of 0 is asked for on every call
    f.WerkTZID();
    f.WerkTZID();
    EXPECT_EQ(FCallbackCalls.load(), 4);
    f.GetWerkTZID = nullptr;
    f.SetWerkNummer(5);
    EXPECT_THROW(f.WerkTZID(), Exception);
}

TEST_P(FirmenstammTest, DefaultUnitsOfCylindersAndAccessories)
{
    TDMPara para(DB());
    ASSERT_TRUE(para.XSetString(QStringLiteral("DEFAULTS"), QStringLiteral("BEHAELTER"), QStringLiteral("MEVOL"), QStringLiteral("05"), false));
    ASSERT_TRUE(para.XSetString(QStringLiteral("DEFAULTS"), QStringLiteral("BEHAELTER"), QStringLiteral("MEFDRU"), QStringLiteral("12"), false));
    ASSERT_TRUE(para.XSetInteger(QStringLiteral("DEFAULTS"), QStringLiteral("BEHAELTER"), QStringLiteral("MEVOL_MODE"), 2, false));
    ASSERT_TRUE(para.XSetString(QStringLiteral("DEFAULTS"), QStringLiteral("BEHAELTER"), QStringLiteral("MEVOL_SELECT"), QStringLiteral("02,05"), false));
    TFirmenstamm& f = Firma(QStringLiteral("AT"));
    TBehaelterDefaultCylinder cyl;
    f.GetBehaelterDefaultCylinder(cyl);
    EXPECT_EQ(QString(cyl.bd_MEVOL.bd_DefaultKey), QStringLiteral("05"));
    EXPECT_EQ(cyl.bd_MEVOL.bd_InputMode, imSelection);
    EXPECT_EQ(QString(cyl.bd_MEVOL.bd_SelectValues), QStringLiteral("02,05"));
    EXPECT_EQ(QString(cyl.bd_MELEER.bd_DefaultKey), QStringLiteral("03"));
    EXPECT_EQ(cyl.bd_MELEER.bd_InputMode, imFixed);
    EXPECT_EQ(QString(cyl.bd_MEBDIC.bd_DefaultKey), QStringLiteral("11"));
    EXPECT_EQ(QString(cyl.bd_MEPRDR.bd_DefaultKey), QStringLiteral("12"));  // follows MEFDRU
    TBehZubehoerDefault acc;
    f.GetBehZubehoerDefault(acc);
    EXPECT_EQ(QString(acc.bzd_CCode), QStringLiteral("AT"));
    EXPECT_EQ(QString(acc.bzd_MePruefdruck.bd_DefaultKey), QStringLiteral("10"));
    EXPECT_EQ(QString(acc.bzd_MeGewicht.bd_DefaultKey), QStringLiteral("03"));

    // Without a parameter module: defaults, and the unit record is left as it was.
    f.InitMemory(true);
    EXPECT_EQ(f.GetTSCAusgeschieden(), 5);
    EXPECT_EQ(f.GetKatSPG(), QStringLiteral("SPG"));
    cyl.bd_MEVOL.bd_DefaultKey = QStringLiteral("77");
    f.GetBehaelterDefaultCylinder(cyl);
    EXPECT_EQ(QString(cyl.bd_MEVOL.bd_DefaultKey), QStringLiteral("77"));
}

TEST_P(FirmenstammTest, TheProgramRecordServesTheRecordOperations)
{
    TFirmenstamm& f = FirmenStamm();
    EXPECT_EQ(RecordCompany(), &f);
    f.SetDefaultCCode(QStringLiteral("CH"));
    EXPECT_EQ(RecordCompany()->DefaultCCode(), QStringLiteral("CH"));
    EXPECT_EQ(RecordCompany()->GetTSCAusgeschieden(), 5);  // no parameter module yet: the default
    f.SetDefaultCCode(QString());
}

INSTANTIATE_PARA_TEST_SUITE(FirmenstammTest);
