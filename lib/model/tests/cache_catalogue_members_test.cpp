#include "caches/cache_beh_abnahme.h"
#include "caches/cache_beh_zu_bau_type.h"
#include "caches/cache_lackierung.h"
#include "caches/cache_gas_art_gruppe.h"
#include "caches/cache_halsring.h"
#include "caches/cache_leistung.h"
#include "caches/cache_material_code.h"
#include "caches/cache_valve_part.h"
#include "caches/cache_ventil_gewinde.h"

#include "db_base.h"
#include "query_x.h"
#include "cache_fixture.h"
#include "schema_database_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CatalogueMembersTest : public ::testing::TestWithParam<TTestDBKind> {
protected:
    void SetUp() override
    {
        FDatabase = OpenSchemaDatabase(GetParam());
        if (!FDatabase->SkipReason().isEmpty())
            GTEST_SKIP() << FDatabase->SkipReason().toStdString();
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
        FRegistry = std::make_unique<TTabChangeRegistry>(FClock.Clock());
        FRegistry->SetGlobalLoadKey(QStringLiteral("DE"));
    }
    TDDBBase& DB() const { return FDatabase->DBBase(); }
    void Exec(const QString& SQL) const { ExecSQL(DB(), SQL); }
    QStringList Column(const QString& SQL) const { return SelectColumn(DB(), SQL); }

    std::unique_ptr<TTestDatabase> FDatabase;
    TShiftedClock FClock;
    std::unique_ptr<TTabChangeRegistry> FRegistry;
};

TVentilGewinde Thread(const QString& Key, const QString& Text, const QString& Country)
{
    TVentilGewinde r;
    r.Init();
    r.vg_Key = Key;
    r.vg_Beschreibung = Text;
    r.vg_CCODE = Country;
    return r;
}

TFlaschenLeistung Service(int Number, const QString& Text, const QString& Article, int Register,
                          const QString& Country = QString())
{
    TFlaschenLeistung r;
    r.Init();
    r.fl_DNummer = Number;
    r.fl_WaagenText = Text;
    r.fl_ArtikelNummer = Article;
    r.fl_Vivurevesregister = Register;
    r.fl_CCODE = Country;
    return r;
}

TEST_P(CatalogueMembersTest, ValveThreadWritesKeepTheirCountry)
{
    TDCacheVentilGewinde cache(DB(), *FRegistry);
    cache.InserTVentilGewinde(Thread(QStringLiteral("M25"), QStringLiteral("M25 DE"), QString()));
    cache.InserTVentilGewinde(Thread(QStringLiteral("M25"), QStringLiteral("M25 AT"), QStringLiteral("AT")));
    cache.InserTVentilGewinde(Thread(QStringLiteral("W21"), QStringLiteral("W21.8"), QStringLiteral("DE")));
    EXPECT_EQ(cache.SelectVentilGewindeCache(QStringLiteral("m25")).vg_Beschreibung.Content(), QStringLiteral("M25 DE"));

    const TVentilGewinde de = cache.SelectVentilGewindeCache(QStringLiteral("M25"));
    TVentilGewinde edited = de;
    edited.vg_Beschreibung = QStringLiteral("M25 new");
    EXPECT_TRUE(cache.UpdateVentilGewinde(de, edited));
    EXPECT_EQ(Column(QStringLiteral("select vg_Beschreibung from VentilGewinde where vg_Key = 'M25' order by vg_CCODE")),
              (QStringList{QStringLiteral("M25 AT"), QStringLiteral("M25 new")}));

    cache.DeleteVentilGewinde(de);
    EXPECT_EQ(Column(QStringLiteral("select vg_CCODE from VentilGewinde where vg_Key = 'M25'")),
              QStringList{QStringLiteral("AT")});
    EXPECT_EQ(cache.SelectVentilGewindeCache(QStringLiteral("M25")).vg_Key.Content(), QString());
    EXPECT_EQ(Column(QStringLiteral("select tab_name from TABCHANGE where tab_name = 'VENTILGEWINDE'")).size(), 1);

    // A renamed thread code keeps its history under the old code.
    const TVentilGewinde w21 = cache.SelectVentilGewindeCache(QStringLiteral("W21"));
    TVentilGewinde renamed = w21;
    renamed.vg_Key = QStringLiteral("W22");
    EXPECT_TRUE(cache.UpdateVentilGewinde(w21, renamed));
    const QStringList keys = Column(QStringLiteral("select hk_key from HistKopf order by hk_ID desc"));
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_EQ(keys.first(), w21.GetHistoryKey());
    EXPECT_TRUE(cache.UpdateVentilGewinde(renamed, w21));

    QStringList lines;
    cache.SDLVentilGewinde(lines, 2);
    EXPECT_EQ(lines, QStringList{QStringLiteral("W21\tW21.8\t0\t0\t")});
    cache.FillStammSub(lines);
    ASSERT_EQ(lines.size(), 1);
    TSTAMMSUB s;
    s.FromString(lines[0]);
    EXPECT_EQ(s.KeyWert, 1);
    EXPECT_EQ(s.Kurz.Content(), QStringLiteral("W21"));
}

TEST_P(CatalogueMembersTest, ServiceCatalogue)
{
    TDCacheLeistung cache(DB(), *FRegistry);
    cache.InsertFlaschenLeistung(Service(12, QStringLiteral("Valve"), QStringLiteral("4711"), 2));
    cache.InsertFlaschenLeistung(Service(3, QStringLiteral("Paint"), QString(), 1));
    cache.InsertFlaschenLeistung(Service(7, QStringLiteral("Wash"), QString(), 2));
    cache.InsertFlaschenLeistung(Service(12, QStringLiteral("Valve AT"), QString(), 2, QStringLiteral("AT")));

    QStringList lines;
    cache.GetListeSDL(lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("3 Paint"), QStringLiteral("7 Wash"), QStringLiteral("12 Valve (4711)")}));
    TArrayFlaschenLeistung perRegister;
    cache.LoadLeistungPerRegister(2, perRegister);
    ASSERT_EQ(perRegister.Count(), 2);
    EXPECT_EQ(perRegister.Items[0].fl_DNummer, 7);
    EXPECT_EQ(perRegister.Items[1].fl_DNummer, 12);
    EXPECT_EQ(cache.FlaLeistungVonArtNr(QStringLiteral("4711")).fl_DNummer, 12);
    EXPECT_EQ(cache.FlaLeistungVonArtNr(QStringLiteral("0815")).fl_DNummer, 0);

    // An update without a changed column still signals the change.
    const TFlaschenLeistung valve = cache.SelectFlaschenLeistungCache(12);
    Exec(QStringLiteral("delete from TABCHANGE"));
    cache.UpdateFlaschenLeistung(valve, valve);
    EXPECT_EQ(Column(QStringLiteral("select tab_name from TABCHANGE")), QStringList{QStringLiteral("FLASCHENLEISTUNG")});

    // Update and delete touch the number's row of this country only.
    TFlaschenLeistung edited = valve;
    edited.fl_WaagenText = QStringLiteral("Valve new");
    cache.UpdateFlaschenLeistung(valve, edited);
    cache.DeleteFlaschenLeistung(valve);
    EXPECT_EQ(Column(QStringLiteral("select fl_WaagenText from FlaschenLeistung where fl_DNummer = 12")),
              QStringList{QStringLiteral("Valve AT")});
    EXPECT_EQ(cache.SelectFlaschenLeistungCache(12).fl_DNummer, 0);
    EXPECT_EQ(cache.SelectFlaschenLeistungCache(7).fl_WaagenText.Content(), QStringLiteral("Wash"));
}

TEST_P(CatalogueMembersTest, ValvePartChangesReachOtherPrograms)
{
    TDCacheValvepart cache(DB(), *FRegistry);
    TShiftedClock otherClock;
    TTabChangeRegistry otherRegistry(otherClock.Clock());
    otherRegistry.SetGlobalLoadKey(QStringLiteral("DE"));
    TDCacheValvepart other(DB(), otherRegistry);
    EXPECT_EQ(other.SelectValvepartCache(QStringLiteral("VP-1")).vp_Number.Content(), QString());  // loaded, empty

    TValvePart part;
    part.Init();
    part.vp_Number = QStringLiteral("VP-1");
    part.vp_Description = QStringLiteral("Valve body");
    part.vp_Active = true;
    cache.InsertValvepart(part);
    EXPECT_EQ(cache.SelectValvepartCache(QStringLiteral("vp-1")).vp_Description.Content(), QStringLiteral("Valve body"));
    otherClock.Shift += 2 * 60 * 1000;
    EXPECT_EQ(other.SelectValvepartCache(QStringLiteral("VP-1")).vp_Description.Content(), QStringLiteral("Valve body"));

    TValvePart edited = cache.SelectValvepart(QStringLiteral("VP-1"));
    EXPECT_NE(edited.vp_ID, 0);
    edited.vp_Description = QStringLiteral("Valve body 2");
    EXPECT_TRUE(cache.UpdateValvepart(part, edited));
    otherClock.Shift += 2 * 60 * 1000;
    EXPECT_EQ(other.SelectValvepartCache(QStringLiteral("VP-1")).vp_Description.Content(), QStringLiteral("Valve body 2"));

    Exec(QStringLiteral("INSERT INTO stammsub (TabID, KeyWert, Kurz, CCODE, KZ_2) VALUES (36, 1, 'V', 'DE', '1')"));
    Exec(QStringLiteral("INSERT INTO BehZubehoer (bz_ID, bz_ManuPartNumber, bz_Kategorie) VALUES "
                        "(1, 'VP-1', 1), (2, 'VP-1', 1), (3, 'VP-1', 5)"));
    EXPECT_EQ(cache.SelectCountReferences(QStringLiteral("VP-1")), 2);  // category 5 has no flag

    cache.DeleteValvepart(edited);
    otherClock.Shift += 2 * 60 * 1000;
    EXPECT_EQ(other.SelectValvepartCache(QStringLiteral("VP-1")).vp_Number.Content(), QString());
}

// With translation on, the members hold their texts in the user's language: the valve
// part (no country code) under its number, both texts of a varnish under the number's
// IntID, and a construction type under its type text alone, shared by every category.
// Single-row reads without translation keep the stored texts.
TEST_P(CatalogueMembersTest, MembersTranslateOnLoad)
{
    Exec(QStringLiteral("INSERT INTO Lang (TID, KY, CC, FID, Txt) VALUES (37, 'VP-1', 'EN', 1, 'Valve body EN'), "
                        "(15, '0000000004', 'EN', 2, 'RAL-EN'), (15, '0000000004', 'EN', 1, 'Red EN'), "
                        "(32, 'CAP', 'EN', 1, 'Cap EN')"));
    TDMPara para(DB());
    TDLang translations(DB(), &para, FRegistry.get());
    translations.SetCCode(QStringLiteral("EN"));
    TDLang* const lang = &translations;
    TMultiLanguageOn on;

    TDCacheValvepart parts(DB(), *FRegistry);
    parts.SetLang(lang);
    TValvePart part;
    part.Init();
    part.vp_Number = QStringLiteral("VP-1");
    part.vp_Description = QStringLiteral("Ventilkoerper");
    parts.InsertValvepart(part);

    TDCacheLackierung paints(DB(), *FRegistry);
    paints.SetLang(lang);
    TLACKIERUNG paint;
    paint.Init();
    paint.lk_LackNr = 4;
    paint.lk_Kennung = QStringLiteral("RAL");
    paint.lk_Beschreibung = QStringLiteral("Rot");
    paints.InsertLACKIERUNG(paint);

    TDCacheBehZuBauType types(DB(), *FRegistry);
    types.SetLang(lang);
    for (const int category : {1, 2}) {
        TBehZuBauType type;
        type.Init();
        type.zb_Kategorie = category;
        type.zb_ZuBehType = QStringLiteral("CAP");
        type.zb_Beschreibung = QStringLiteral("Kappe");
        types.InserTBehZuBauType(type);
    }

    EXPECT_EQ(parts.SelectValvepartCache(QStringLiteral("VP-1")).vp_Description.Content(), QStringLiteral("Valve body EN"));
    EXPECT_EQ(parts.SelectValvepartLang(QStringLiteral("VP-1"), false).vp_Description.Content(),
              QStringLiteral("Ventilkoerper"));
    const TLACKIERUNG cached = paints.SelectLACKIERUNGCache(4);
    EXPECT_EQ(cached.lk_Kennung.Content(), QStringLiteral("RAL-E"));  // cut to the field's five characters
    EXPECT_EQ(cached.lk_Beschreibung.Content(), QStringLiteral("Red EN"));
    for (const int category : {1, 2})
        EXPECT_EQ(types.SelecTBehZuBauTypeCache(category, QStringLiteral("CAP")).zb_Beschreibung.Content(),
                  QStringLiteral("Cap EN"))
            << category;

    // Deleting one category's type removes the shared translations of the type text.
    types.DeleteBehZuBauType(types.SelecTBehZuBauTypeCache(1, QStringLiteral("CAP")));
    EXPECT_EQ(Column(QStringLiteral("select KY from Lang where TID = 32")), QStringList());
}

TEST_P(CatalogueMembersTest, MaterialCodesNeckRingsApprovalsAndGasGroups)
{
    TDCacheMaterialCode materials(DB(), *FRegistry);
    const auto material = [](const char* Key, int Group) {
        TMATERIALCODE m;
        m.Init();
        m.mc_MatKey = QString::fromLatin1(Key);
        m.mc_Beschreibung = u"Material "_qs + QString::fromLatin1(Key);
        m.mc_MatGruppe = Group;
        return m;
    };
    materials.InsertMATERIALCODE(material("ST", 1));
    materials.InsertMATERIALCODE(material("AL", 2));
    materials.InsertMATERIALCODE(material("CR", 1));
    EXPECT_EQ(materials.GetRangePerMaterial(1), QStringLiteral("CR;ST;"));
    EXPECT_EQ(materials.GetRangePerMaterial(0), QString());
    EXPECT_EQ(materials.GetRangePerMaterial(9), QString());
    materials.InsertMATERIALCODE(material("AA", 1));  // the next request walks the new rows
    EXPECT_EQ(materials.GetRangePerMaterial(1), QStringLiteral("AA;CR;ST;"));
    EXPECT_EQ(materials.SelectMATERIALCODECache(QStringLiteral("STX")).mc_MatKey.Content(), QString());
    QStringList lines;
    materials.FillStammSub(lines);
    ASSERT_EQ(lines.size(), 4);
    TSTAMMSUB s;
    s.FromString(lines[3]);
    EXPECT_EQ(s.KeyWert, 4);
    EXPECT_EQ(s.Kurz.Content(), QStringLiteral("ST"));
    EXPECT_EQ(s.KZ_1.Content(), QStringLiteral("1"));
    materials.SDLMaterialcode(lines, 1);
    EXPECT_EQ(lines.first(), QStringLiteral("AA Material AA"));
    materials.SDLMaterialcode(lines, 3);
    EXPECT_TRUE(lines.isEmpty());

    TDCacheHalsring rings(DB(), *FRegistry);
    THALSRING ring;
    ring.Init();
    ring.hr_HalsKey = QStringLiteral("NR1");
    ring.hr_Beschreibung = QStringLiteral("Ring");
    rings.InsertHALSRING(ring);
    EXPECT_EQ(rings.SelectHALSRINGCache(QStringLiteral("nr1")).hr_Beschreibung.Content(), QStringLiteral("Ring"));
    EXPECT_EQ(rings.SelectCountReferences(QStringLiteral("NR1")), 0);

    TDCacheBehAbnahme approvals(DB(), *FRegistry);
    TBEHABNAHME approval;
    approval.Init();
    approval.ba_AbnahmeKey = 42;
    approval.ba_Beschreibung = QStringLiteral("PI");
    approval.ba_PIkompatibel = true;
    approvals.InsertBEHABNAHME(approval);
    approvals.FillStammSub(lines);
    ASSERT_EQ(lines.size(), 1);
    s.FromString(lines[0]);
    EXPECT_EQ(s.KeyWert, 42);
    EXPECT_EQ(s.KZ_1.Content(), QStringLiteral("1"));
    EXPECT_EQ(approvals.SelectBEHABNAHMECache(42).ba_Beschreibung.Content(), QStringLiteral("PI"));

    TDCacheGasArtGruppe groups(DB(), *FRegistry);
    TGASARTGRUPPE group;
    group.Init();
    group.gg_GasKey = QStringLiteral("TG");
    group.gg_Beschreibung = QStringLiteral("Technical gases");
    groups.InsertGASARTGRUPPE(group);
    groups.SDLGasartGruppe(lines, true);
    EXPECT_EQ(lines, (QStringList{QString(), QStringLiteral("TG Technical gases")}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, CatalogueMembersTest, ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB),
                         [](const ::testing::TestParamInfo<TTestDBKind>& Info) {
                             return TestDBKindName(Info.param).toStdString();
                         });

}  // namespace
