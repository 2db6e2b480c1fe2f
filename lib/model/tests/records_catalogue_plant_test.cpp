#include "records/records_catalogue.h"
#include "records/records_plant.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct THistoryCase {
    const char* Name;
    std::function<QString()> Key;
    const char* Expected;
};

TEST(CatalogueAndPlantRecords, HistoryKeys)
{
    const THistoryCase cases[] = {
        {"lookup row", [] {
             TSTAMMSUB s;
             s.Init();
             s.CCODE = QStringLiteral("DE");
             s.TabID = 3;
             s.KeyWert = -17;
             return s.GetHistoryKey();
         },
         "DE-3--17"},
        {"manufacturer", [] {
             THERSTELLER h;
             h.Init();
             h.hs_CCODE = QStringLiteral("AT");
             h.hs_ISOKennung = QStringLiteral("ABC");
             return h.GetHistoryKey();
         },
         "ATABC"},
        {"valve thread", [] {
             TVentilGewinde v;
             v.Init();
             v.vg_CCODE = QStringLiteral("DE");
             v.vg_Key = QStringLiteral("W21");
             return v.GetHistoryKey();
         },
         "DE-W21"},
        {"mass solvent", [] {
             TMASSELOESUNGSMITTEL m;
             m.Init();
             m.ml_Massenr = 4;
             m.ml_Mittel = 0;
             return m.GetHistoryKey();
         },
         "4-0"},
        {"accessory type", [] {
             TBehZuBauType z;
             z.Init();
             z.zb_CCode = QStringLiteral("DE");
             z.zb_Kategorie = 2;
             z.zb_ZuBehType = QStringLiteral("Cap");
             return z.GetHistoryKey();
         },
         "DE2Cap"},
        {"filling station of plant 0", [] {
             TFUELLSTELLE f;
             f.Init();
             f.WerksNr = 0;
             f.FuellStellenNr = 5;
             return f.GetHistoryKey();
         },
         "-5"},
        {"filling station", [] {
             TFUELLSTELLE f;
             f.Init();
             f.WerksNr = 12;
             f.FuellStellenNr = 0;
             return f.GetHistoryKey();
         },
         "12-"},
        {"pressure stage", [] {
             TLinkFuellStDruckSt l;
             l.Init();
             l.FuellStNr = 3;
             l.WerksNr = 12;
             l.FuellDruck = 200;
             return l.GetHistoryKey();
         },
         "312200"},
        {"pressure stage with decimals", [] {
             TLinkFuellStDruckSt l;
             l.Init();
             l.FuellStNr = 3;
             l.WerksNr = 1;
             l.FuellDruck = 2.25;
             return l.GetHistoryKey();
         },
         "312.25"},
        {"filling area", [] {
             TFillingArea f;
             f.Init();
             f.fa_CCODE = QStringLiteral("DE");
             f.fa_LocationNo = 7;
             f.fa_Key = QStringLiteral("Hall B");
             return f.GetHistoryKey();
         },
         "DE-7/Hall B"},
        {"employee", [] {
             TMASTAMM m;
             m.Init();
             m.LAUFNUMMER = 42;
             m.Login = QStringLiteral("Müller");
             return m.GetHistoryKey();
         },
         "42"},
        {"stock-taking item", [] {
             TINVENTUR i;
             i.Init();
             i.iv_InventurKey = QStringLiteral("INV1");
             i.iv_Werk = 3;
             return i.GetHistoryKey();
         },
         "INV1-3"},
    };
    for (const THistoryCase& c : cases)
        EXPECT_EQ(c.Key(), QString::fromUtf8(c.Expected)) << c.Name;
}

TEST(CatalogueAndPlantRecords, LookupRowLine)
{
    TSTAMMSUB s;
    s.Init();
    s.TabID = 11;
    s.KeyWert = 4;
    s.Kurz = QStringLiteral("Kürzel");
    s.Bezeichnung = QStringLiteral("Описание");
    s.Aendd.SetLocal(EncodeDateTime(2024, 3, 5, 10, 20, 30, 123));
    s.Aendd.SetTZO(60);
    s.KZ_4 = QStringLiteral("last");
    EXPECT_EQ(s.ToString(), QStringLiteral("11\t4\tKürzel\tОписание\t2024.03.05 10:20:30.123 +01:00\t\t\t\t\t\t\t\t\tlast\t"));

    TSTAMMSUB back;
    back.FromString(s.ToString());
    EXPECT_TRUE(back.Compare(s));

    // A shorter line leaves the missing fields empty; numbers read as far as they go.
    back.FromString(QStringLiteral("7x\tabc\tShort"));
    EXPECT_EQ(back.TabID, 7);
    EXPECT_EQ(back.KeyWert, 0);
    EXPECT_EQ(back.Kurz.Content(), QStringLiteral("Short"));
    EXPECT_TRUE(back.Bezeichnung.Content().isEmpty());
    EXPECT_FALSE(back.Aendd.TZODefined());

    // A text longer than its field is cut; an impossible date reads as empty.
    back.FromString(QStringLiteral("1\t2\t%1\t\t2024.02.31 10:00:00.000 +01:00\t").arg(QString(30, u'x')));
    EXPECT_EQ(back.Kurz.Content(), QString(20, u'x'));
    EXPECT_EQ(back.Aendd.GetLocal(), EncodeTime(10, 0, 0, 0));
}

TEST(CatalogueAndPlantRecords, CustomerAddresses)
{
    TKunde k;
    k.Init();
    k.PLZ = QStringLiteral("1010");
    k.Ort = QStringLiteral("Wien");
    EXPECT_EQ(k.ToRoutableAddress(), QStringLiteral(" 1010 Wien"));
    EXPECT_FALSE(k.HasCoordinates());
    k.Latitude = 48.2;
    EXPECT_FALSE(k.HasCoordinates());
    k.Longitude = 16.37;
    EXPECT_TRUE(k.HasCoordinates());

    TKundenAdressBlock a;
    a.Init();
    a.ka_ID = 1;
    a.ka_Ort = QStringLiteral("Graz");
    a.ka_Strasse = QStringLiteral("Hauptplatz 1");
    a.ka_Vorname = QStringLiteral("Eva");
    EXPECT_FALSE(a.HasCompleteAddress());
    a.ka_CCODE = QStringLiteral("AT");
    EXPECT_TRUE(a.HasCompleteAddress());
    TKundenAdressBlock b = a;
    b.ka_ID = 2;
    EXPECT_TRUE(a.Compare(b, true));
    EXPECT_FALSE(a.Compare(b, false));
    b.ka_Ort = QStringLiteral("graz");
    EXPECT_FALSE(a.Compare(b, true));
}

TEST(CatalogueAndPlantArrays, TextKeysIgnoreCaseInEveryAlphabet)
{
    TArrayKunde a;
    const char* numbers[] = {"жук", "ABC", "Ωmega", "abc", "ЖУК", "ωMEGA"};
    for (int i = 0; i < 6; ++i) {
        TKunde k;
        k.Init();
        k.KUNID = i + 1;
        k.KundenNr = QString::fromUtf8(numbers[i]);
        a.Add(k);
    }
    a.SortByKundennr();
    EXPECT_EQ(a.BinSearchByKundennr(QStringLiteral("ЖуК")).KUNID, 1);
    EXPECT_EQ(a.BinSearchByKundennr(QStringLiteral("Abc")).KUNID, 2);
    EXPECT_EQ(a.BinSearchByKundennr(QStringLiteral("OMEGA")).KUNID, 0);
    EXPECT_EQ(a.BinSearchByKundennr(QStringLiteral("ΩMEGA")).KUNID, 3);
    // Every element is found, each search giving the first of its equals.
    for (const TKunde& k : a.Items)
        EXPECT_EQ(a.BinSearchByKundennr(k.KundenNr).KundenNr.Content().toCaseFolded(), k.KundenNr.Content().toCaseFolded());
}

TEST(CatalogueAndPlantArrays, KeyLongerThanItsFieldFindsNothing)
{
    TArrayBehMarken a;
    TBEHMARKEN m;
    m.Init();
    m.bm_Kennung = QStringLiteral("AB");
    a.Items.push_back(m);
    EXPECT_EQ(a.BinSearchByKennung(QStringLiteral("ab")).bm_Kennung.Content(), QStringLiteral("AB"));
    EXPECT_TRUE(a.BinSearchByKennung(QStringLiteral("ABC")).bm_Kennung.Content().isEmpty());
}

TEST(CatalogueAndPlantArrays, LangSearchGivesTheInsertPosition)
{
    TArrayLang a;
    int idx = 99;
    EXPECT_EQ(a.BinSearchByTidKyFid(1, QStringLiteral("K"), 1, idx).TID, 0);
    EXPECT_EQ(idx, 99) << "unchanged on an empty array";
    for (int tid : {1, 1, 2}) {
        TLang l;
        l.Init();
        l.TID = tid;
        l.KY = tid == 1 && a.Count() == 0 ? QStringLiteral("a") : QStringLiteral("C");
        l.FID = 1;
        l.Txt = QStringLiteral("t%1").arg(a.Count());
        a.Add(l);
    }
    a.SortByTidKyFid();
    EXPECT_EQ(a.BinSearchByTidKyFid(1, QStringLiteral("c"), 1, idx).Txt, QStringLiteral("t1"));
    EXPECT_EQ(idx, 1);
    EXPECT_EQ(a.BinSearchByTidKyFid(1, QStringLiteral("B"), 1, idx).TID, 0);
    EXPECT_EQ(idx, 1) << "where it would be inserted";
    EXPECT_EQ(a.BinSearchByTidKyFid(3, QStringLiteral("A"), 1, idx).TID, 0);
    EXPECT_EQ(idx, 3);
    idx = 42;
    a.BinSearchByTidKyFid(1, QString(26, u'k'), 1, idx);
    EXPECT_EQ(idx, 42) << "unchanged for a key longer than its field";
}

TEST(CatalogueAndPlantArrays, GroupsOfOneEmployee)
{
    TArrayLinkMAGruppe a;
    const std::pair<int, const char*> links[] = {{2, "b"}, {1, "x"}, {2, "A"}, {3, "a"}, {2, "C"}};
    for (const auto& [id, group] : links) {
        TLinkMAGruppe l;
        l.Init();
        l.lm_MAID = id;
        l.lm_Gruppe = QString::fromUtf8(group);
        a.Add(l);
    }
    a.SortByMaIDGruppe();
    const TArrayLinkMAGruppe groups = a.GetMitarbeiterGruppen(2);
    ASSERT_EQ(groups.Count(), 3);
    EXPECT_EQ(groups.Items[0].lm_Gruppe.Content(), QStringLiteral("A"));
    EXPECT_EQ(a.BinSearchByMaIDGruppe(2, QStringLiteral("c")).lm_Gruppe.Content(), QStringLiteral("C"));
    EXPECT_EQ(a.GetMitarbeiterGruppen(4).Count(), 0);
    EXPECT_EQ(a.Items[0].ToString(), QStringLiteral("1\tx\t\t"));

    TArrayLinkMAGruppe copy;
    copy.Assign(a);
    EXPECT_TRUE(copy.Compare(a));
    copy.Items[1].lm_CCode = QStringLiteral("DE");
    EXPECT_FALSE(copy.Compare(a));
}

TEST(CatalogueAndPlantArrays, PlantAssignmentIndex)
{
    TArrayWerkZuordnung a;
    TWerkZuordnung probe;
    probe.Init();
    EXPECT_EQ(a.GetIndex(probe), -1);
    for (int i = 0; i < 3; ++i) {
        TWerkZuordnung w;
        w.Init();
        w.wz_TabID = 5;
        w.wz_Werksnr = i;
        w.wz_Key = QStringLiteral("k");
        a.Add(w);
    }
    a.SortByTabIDWerkKey();
    probe.wz_TabID = 5;
    probe.wz_Werksnr = 2;
    probe.wz_Key = QStringLiteral("K");
    EXPECT_EQ(a.GetIndex(probe), 2);
    probe.wz_Werksnr = 3;
    EXPECT_EQ(a.GetIndex(probe), -1);
}

}  // namespace
