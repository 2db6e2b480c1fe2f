#include "caches/cache_beh_zu_bau_type.h"
#include "caches/cache_seitenstutzen.h"
#include "caches/cache_ventil_typen.h"

#include "db_base.h"
#include "query_x.h"
#include "schema_database_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ValveAccessoryCachesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FDatabase = OpenSchemaDatabase(TTestDBKind::SQLite);
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
        FRegistry.SetGlobalLoadKey(QStringLiteral("DE"));
    }
    TDDBBase& DB() const { return FDatabase->DBBase(); }

    std::unique_ptr<TTestDatabase> FDatabase;
    TTabChangeRegistry FRegistry;
};

TEST_F(ValveAccessoryCachesTest, ValveTypesByMaterialGroup)
{
    TDCacheVentilTypen cache(DB(), FRegistry);
    const auto valve = [](int Number, int Material) {
        TVENTILTYPEN v;
        v.Init();
        v.vt_VentNr = Number;
        v.vt_Kennung = u"V"_qs + QString::number(Number);
        v.vt_Beschreibung = u"Valve "_qs + QString::number(Number);
        v.vt_Material = Material;
        return v;
    };
    cache.InsertVENTILTYPEN(valve(12, 3));
    cache.InsertVENTILTYPEN(valve(3, 3));
    cache.InsertVENTILTYPEN(valve(7, 4));
    EXPECT_EQ(cache.GetRangePerMaterial(3), QStringLiteral("3;12;"));
    EXPECT_EQ(cache.GetRangePerMaterial(0), QString());
    cache.InsertVENTILTYPEN(valve(5, 3));
    EXPECT_EQ(cache.GetRangePerMaterial(3), QStringLiteral("3;5;12;"));

    QStringList lines;
    cache.SDLVentilTypen(lines, 5);
    EXPECT_EQ(lines.first(), QStringLiteral("0\t3\tV3\tValve 3"));
    cache.SDLVentilTypen(lines, 3);
    EXPECT_TRUE(lines.isEmpty());
    cache.LoadForXML(lines);
    ASSERT_EQ(lines.size(), 5);  // field names and four valves
    EXPECT_TRUE(lines.first().contains(u"ValveNo"));
    EXPECT_EQ(cache.SelectCountReferences(3), 0);
}

TEST_F(ValveAccessoryCachesTest, ConnectionsKeepTheirNumber)
{
    TDCacheSeitenstutzen cache(DB(), FRegistry);
    TSeitenstutzen c;
    c.Init();
    c.vs_AnschNr = 4;
    c.vs_Kennung = QStringLiteral("DIN 477-6");
    c.vs_Beschreibung = QStringLiteral("Oxygen");
    cache.InsertSeitenstutzen(c);
    TSeitenstutzen hidden = c;
    hidden.vs_AnschNr = 5;
    hidden.vs_ReviRegister = 99;
    cache.InsertSeitenstutzen(hidden);

    const TSeitenstutzen stored = cache.SelectCacheKey(4);
    TSeitenstutzen edited = stored;
    edited.vs_AnschNr = 40;
    edited.vs_Beschreibung = QStringLiteral("Oxygen 200 bar");
    EXPECT_TRUE(cache.UpdateSeitenstutzen(stored, edited));
    EXPECT_EQ(cache.SelectCacheKey(4).vs_Beschreibung.Content(), QStringLiteral("Oxygen 200 bar"));
    EXPECT_EQ(cache.SelectCacheKey(40).vs_AnschNr, 0);

    QStringList lines;
    cache.SDLSeitenstutzen(lines, 2);
    EXPECT_EQ(lines, QStringList{QStringLiteral("4\tDIN 477-6\rOxygen 200 bar\t0\t0\t")});
    cache.ListBoxVentAnschluss(lines);
    EXPECT_EQ(lines.size(), 2);
    cache.FillStammSub(lines);
    TSTAMMSUB s;
    s.FromString(lines.first());
    EXPECT_EQ(s.KeyWert, 4);
    EXPECT_EQ(s.Kurz.Content(), QStringLiteral("DIN 477-6"));
}

TEST_F(ValveAccessoryCachesTest, ConstructionTypesPerCategory)
{
    TDCacheBehZuBauType cache(DB(), FRegistry);
    const auto type = [](int Category, const char* Type, const char* Text) {
        TBehZuBauType t;
        t.Init();
        t.zb_Kategorie = Category;
        t.zb_ZuBehType = QString::fromLatin1(Type);
        t.zb_Beschreibung = QString::fromLatin1(Text);
        return t;
    };
    cache.InserTBehZuBauType(type(1, "Ab", "first"));
    cache.InserTBehZuBauType(type(2, "Ab", "second"));
    EXPECT_EQ(cache.SelecTBehZuBauTypeCache(1, QStringLiteral("Ab")).zb_Beschreibung.Content(), QStringLiteral("first"));
    EXPECT_EQ(cache.SelecTBehZuBauTypeCache(2, QStringLiteral("Ab")).zb_Beschreibung.Content(), QStringLiteral("second"));
    EXPECT_EQ(cache.SelecTBehZuBauTypeCache(1, QStringLiteral("AB")).zb_Kategorie, 0);  // types compare exactly

    QStringList lines;
    cache.SDLZuBehTypen(1, lines, 1);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Ab first")});
    cache.SDLZuBehTypen(0, lines, 2);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Ab\tfirst\t0\t0\t"), QStringLiteral("Ab\tsecond\t0\t0\t")}));

    cache.DeleteBehZuBauType(type(1, "Ab", ""));
    EXPECT_EQ(cache.SelecTBehZuBauTypeCache(1, QStringLiteral("Ab")).zb_Kategorie, 0);
    EXPECT_EQ(cache.SelecTBehZuBauTypeCache(2, QStringLiteral("Ab")).zb_Beschreibung.Content(), QStringLiteral("second"));
    EXPECT_EQ(cache.SelectCountReferences(QStringLiteral("Ab"), 2), 0);
}

}  // namespace
