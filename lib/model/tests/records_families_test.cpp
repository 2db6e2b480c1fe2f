#include "records/record_company.h"
#include "records/records_all.h"

#include <gtest/gtest.h>

namespace {

class TSuffixCompany : public TRecordCompanyDefaults {
public:
    QChar Filling = QChar(u' ');
    QChar QOB = QChar(u' ');
    QString DefaultCCode() override { return u"AT"_qs; }
    QChar GetArticleSuffixFilling() override { return Filling; }
    QChar GetArticleSuffixQOB() override { return QOB; }
};

class RecordFamilies : public ::testing::Test {
protected:
    void SetUp() override { SetRecordCompany(&Company); }
    void TearDown() override { SetRecordCompany(nullptr); }
    TSuffixCompany Company;
};

TEST_F(RecordFamilies, ManufacturerKeyIsCompleteWithAllFourTexts)
{
    THerstNr h;
    h.Init();
    h.CCode = u"DE"_qs;
    h.BauJahr = u"2001"_qs;
    h.HerstNum = u"123"_qs;
    EXPECT_FALSE(h.IsComplete());
    h.HerstKey = u"MAN"_qs;
    EXPECT_TRUE(h.IsComplete());
    h.BauJahr = QString();
    EXPECT_FALSE(h.IsComplete());
}

TEST_F(RecordFamilies, BarcodeRangeMatchesByLengthAndCharacterCodes)
{
    TBarcodeClassification c;
    c.Init();
    c.bcc_RangeFrom = u"A100"_qs;
    c.bcc_RangeTo = u"A200"_qs;
    EXPECT_TRUE(c.MatchRange(u"A150"_qs));
    EXPECT_TRUE(c.MatchRange(u"A100"_qs));
    EXPECT_TRUE(c.MatchRange(u"A200"_qs));
    EXPECT_FALSE(c.MatchRange(u"A1500"_qs)) << "longer, though it sorts between the bounds";
    EXPECT_FALSE(c.MatchRange(u"a150"_qs)) << "case-sensitive";
    EXPECT_FALSE(c.MatchRange(u"A201"_qs));
}

TEST_F(RecordFamilies, ArticleSuffixes)
{
    TArtikelhist a;
    a.Init();
    EXPECT_FALSE(a.ContainsArticleSuffix(QString()));
    EXPECT_TRUE(a.ContainsArticleSuffix(u"4711 "_qs)) << "both suffixes unset are blanks";
    EXPECT_FALSE(a.ContainsArticleSuffix(u"4711"_qs));
    Company.Filling = QChar(u'F');
    Company.QOB = QChar(u'Q');
    EXPECT_TRUE(a.ContainsArticleSuffix(u"4711Q"_qs));
    EXPECT_FALSE(a.ContainsArticleSuffix(u"4711 "_qs));
    Company.QOB = QChar(u'Ж');
    EXPECT_FALSE(a.ContainsArticleSuffix(u"4711Ж"_qs)) << "a character above 255 never matches";
    Company.QOB = QChar();
    EXPECT_FALSE(a.ContainsArticleSuffix(u"4711F"_qs)) << "a null suffix turns the test off";
}

TEST_F(RecordFamilies, UnitDefaultsAreResetByInit)
{
    TBehaelterDefaultCylinder d;
    d.Init();
    d.bd_MEVOL.bd_DefaultKey = u"03"_qs;
    d.bd_MEVOL.bd_InputMode = imSelection;
    d.ClearString();
    EXPECT_EQ(d.bd_MEVOL.bd_InputMode, imFixed);
    EXPECT_TRUE(d.bd_MEVOL.bd_DefaultKey.Content().isEmpty());
}

TEST_F(RecordFamilies, EventUserInfo)
{
    TFlaEvent e;
    e.Init();
    e.feUserLogin = u"ABC"_qs;
    e.feWerk = 1;
    e.feLoginWerk = 2;
    EXPECT_EQ(e.GetUserInfo(), u"ABC/2"_qs);
    e.feLoginWerk = 1;
    EXPECT_EQ(e.GetUserInfo(), u"ABC"_qs);
}

TEST_F(RecordFamilies, TestSpecifications)
{
    TBEHTEST t;
    t.Init();
    t.ForeRunPeriodDef = 1;
    EXPECT_FALSE(t.DefForeRunPeriodInBehTest());
    t.ID = 3;
    EXPECT_TRUE(t.DefForeRunPeriodInBehTest());

    TBehTestZuBeh a;
    a.Init();
    a.bt_Gasart = u"O2"_qs;
    a.bt_Kategorie = 1;
    a.bt_RegelStr = u"V*"_qs;
    TBehTestZuBeh b = a;
    b.bt_Gasart = u"N2"_qs;
    EXPECT_TRUE(a.CompareOnlyKategorieRegel(b));
    EXPECT_FALSE(a.Compare(b));
    b.bt_RegelStr = u"v*"_qs;
    EXPECT_FALSE(a.CompareOnlyKategorieRegel(b));
}

TEST_F(RecordFamilies, CapturePanels)
{
    struct Case {
        const std::vector<TErfassungsPanel>& Panel;
        int Rows;
        int Last;
    };
    const Case cases[] = {{ErfassungsPanelBehaelter(), 45, 64}, {ErfassungsPanelZubehoer(), 26, 45}, {ErfassungsPanelPalette(), 15, 34}};
    for (const Case& c : cases) {
        ASSERT_EQ(static_cast<int>(c.Panel.size()), c.Rows);
        for (int i = 0; i < c.Rows; ++i) {
            EXPECT_EQ(c.Panel[static_cast<std::size_t>(i)].FModus, 20 + i);
            EXPECT_EQ(c.Panel[static_cast<std::size_t>(i)].TemplateMode, Manual);
        }
        EXPECT_EQ(c.Panel.back().FModus, c.Last);
    }
    const TErfassungsPanel& tare = ErfassungsPanelBehaelter()[12];
    EXPECT_EQ(tare.FName, u"TARA"_qs);
    EXPECT_TRUE(tare.MvW);
    EXPECT_EQ(tare.FTyp, ftFloat);
    EXPECT_EQ(tare.Komma, 2);
    const TErfassungsPanel& memo = ErfassungsPanelZubehoer().back();
    EXPECT_EQ(memo.FCaption, u"Memo"_qs);
    EXPECT_EQ(memo.FTyp, ftMemo);
    EXPECT_EQ(memo.CO, 24);
    EXPECT_EQ(ErfassungsPanelZubehoer()[1].CO, -1);
    EXPECT_EQ(ErfassungsPanelPalette()[12].Komma, 1);
}

TEST_F(RecordFamilies, AccessoryRuleArrays)
{
    TArrayBehTestZuBeh a;
    int idx = 5;
    EXPECT_EQ(a.Find(1, 1, idx).bt_ID, 0);
    EXPECT_EQ(idx, -1);
    for (int i = 0; i < 3; ++i) {
        TBehTestZuBeh r;
        r.Init();
        r.bt_ID = i + 1;
        r.bt_Kategorie = i == 1 ? 2 : 1;
        r.bt_LaufNr = 1;
        r.bt_RegelStr = QStringLiteral("R%1").arg(i);
        a.Add(r);
    }
    EXPECT_EQ(a.Find(1, 1, idx).bt_ID, 3) << "the last match";
    EXPECT_EQ(idx, 2);

    TArrayBehTestZuBeh reversed;
    for (int i = 2; i >= 0; --i) {
        TBehTestZuBeh r = a.Items[static_cast<std::size_t>(i)];
        r.bt_Gasart = u"any"_qs;
        reversed.Add(r);
    }
    EXPECT_TRUE(a.IsIdentical(reversed));
    EXPECT_FALSE(a.Compare(reversed));
    reversed.Delete(0);
    EXPECT_FALSE(a.IsIdentical(reversed));
}

TEST_F(RecordFamilies, CaptureRuleFieldArrays)
{
    TArrayErfassungsRegelFeld a;
    for (int i = 0; i < 4; ++i) {
        TERFASSUNGSREGELFELD f;
        f.Init();
        f.er_RegelNr = 1;
        f.er_Feld = QStringLiteral("F%1").arg(3 - i);
        f.er_EditFolge = i;
        f.er_Aktiv = i != 2;
        f.er_FillCheck = i == 0;
        a.Add(f);
    }
    a.SortByFeld();
    TERFASSUNGSREGELFELD probe;
    probe.Init();
    probe.er_Feld = u"f1"_qs;
    EXPECT_EQ(a.GetIndex(probe, 1), 1);
    EXPECT_EQ(a.GetIndex(probe, 7), -1);
    EXPECT_EQ(a.BinSearchByFeld(u"F2"_qs).er_EditFolge, 1);
    a.SortByRegelTSCFeld();
    EXPECT_EQ(a.BinSearchByFeldRegelTSCFeld(1, 0, u"F2"_qs).er_EditFolge, 1);
    a.RemoveInactiveErfassungsRegeln();
    EXPECT_EQ(a.Count(), 3);
    a.RemoveInactiveFillCheckRegeln();
    ASSERT_EQ(a.Count(), 1);
    EXPECT_EQ(a.Items[0].er_Feld.Content(), u"F3"_qs);
}

TEST_F(RecordFamilies, AccessoryCaptureFieldArrays)
{
    auto field = [](const char* name, bool active) {
        TErfRegelZubehoerFeld f;
        f.Init();
        f.zf_Feld = QString::fromLatin1(name);
        f.zf_Aktiv = active;
        return f;
    };
    TArrayErfRegelZubehoerFeld mine;
    mine.Add(field("B", true));
    mine.Add(field("A", true));
    mine.SortByFeld();
    TArrayErfRegelZubehoerFeld other;
    other.Add(field("A", true));
    other.Add(field("C", false));
    EXPECT_TRUE(mine.Compare(other)) << "missing inactive fields and extra fields here do not count";
    other.Add(field("D", true));
    EXPECT_FALSE(mine.Compare(other));
    other.Items[0].zf_EditFolge = 3;
    other.Items.pop_back();
    EXPECT_FALSE(mine.Compare(other));

    TArrayErfRegelZubehoerFeld copy;
    copy.Assign(mine);
    copy.Assign(mine, nullptr, true);
    EXPECT_EQ(copy.Count(), 4);
    copy.Assign(copy, nullptr, true);
    EXPECT_EQ(copy.Count(), 8);
    copy.Assign(mine, [](const TErfRegelZubehoerFeld& f) { return f.zf_Feld.Content() == u"B"_qs; }, true);
    EXPECT_EQ(copy.Count(), 1);
}

TEST_F(RecordFamilies, GasComponentWeightTolerance)
{
    TGASKOMPONENTE a;
    a.Init();
    a.Gewicht = 1.0;
    TGASKOMPONENTE b = a;
    b.Gewicht = 1.0005;
    EXPECT_TRUE(a.Compare(b));
    b.Gewicht = 1.002;
    EXPECT_FALSE(a.Compare(b));
    b = a;
    b.Prozentanteil = 1e-300;
    EXPECT_FALSE(a.Compare(b)) << "other doubles are exact";
}

TEST_F(RecordFamilies, HistoryKeysWithNumberForms)
{
    TVOLUMENWERTE v;
    v.Init();
    v.vw_BehGroesse = 10.5;
    v.vw_MEinheit = u"L"_qs;
    EXPECT_EQ(v.GetHistoryKey(), u"10.50-L"_qs);
    TAnaWarteSchlange w;
    w.Init();
    w.BIDNR = u"123"_qs;
    w.Werk = 7;
    EXPECT_EQ(w.GetHistoryKey(), u"123-0007"_qs);
    w.Werk = 12345;
    EXPECT_EQ(w.GetHistoryKey(), u"123-12345"_qs);
    TGasart g;
    g.Init();
    g.CCODE = u"DE"_qs;
    g.GasNum = u"O2"_qs;
    EXPECT_EQ(g.GetHistoryKey(), u"DEO2-0"_qs);
    TErfRegelZubehoer z;
    z.Init();
    z.rz_CCODE = u"AT"_qs;
    z.rz_RegelNr = 4;
    z.rz_Kategorie = 2;
    EXPECT_EQ(z.GetHistoryKey(), u"AT4/2"_qs);
    TStartFillCount s;
    s.Init();
    s.se_EVID = 991;
    EXPECT_EQ(s.GetHistoryKey(), u"991"_qs);
    TBatchPrinterDef p;
    p.Init();
    p.bpd_CCode = u"DE"_qs;
    p.bpd_Location = 3;
    p.bpd_Key = u"LBL"_qs;
    EXPECT_EQ(p.GetHistoryKey(), u"DE-3-LBL"_qs);
    TBIDBEREICHMUSTER m;
    m.Init();
    m.BereichNr = 2;
    m.BidMuster = u"^97.*"_qs;
    EXPECT_EQ(m.GetHistoryKey(), u"2 ^97.*"_qs);
}

TEST_F(RecordFamilies, PoolStatuses)
{
    const std::vector<TPoolStatus>& t = PoolStatusTable();
    ASSERT_EQ(static_cast<int>(t.size()), PoolStatusCount);
    EXPECT_EQ(t[4].pString, u"parked"_qs);
    EXPECT_EQ(t[4].RechtKeyPrev, u"RESCAN"_qs);
    EXPECT_EQ(t[7].pString, u"Storno"_qs);
    EXPECT_FALSE(t[0].PermissionNext);
}

TEST_F(RecordFamilies, PalletsTakeTheDefaultCountry)
{
    TPaletten p;
    p.Init();
    EXPECT_EQ(p.CCode.Content(), u"AT"_qs);
    TPaletten other = TPaletten::Empty();
    other.CCode = u"AT"_qs;
    EXPECT_TRUE(p.Compare(other));
    other.TagString = u"tag"_qs;
    EXPECT_TRUE(p.Compare(other));

    TArrayPaletten a;
    for (const char* bid : {"P3", "p1", "P2"}) {
        TPaletten x = TPaletten::Empty();
        x.BIDNR = QString::fromLatin1(bid);
        a.Add(x);
    }
    EXPECT_EQ(a.Items[0].BIDNR.Content(), u"p1"_qs) << "Add keeps barcode order";
    EXPECT_EQ(a.BinSearchByBID(u"P1"_qs).BIDNR.Content(), u"p1"_qs);
    EXPECT_EQ(a.BinSearchByBID(u"P2xxxxxxxxxxxxxxxxx"_qs).BIDNR.Content(), QString());
    TPaletten longBid = TPaletten::Empty();
    longBid.BIDNR = u"123456789012345678"_qs;
    a.Add(longBid);
    EXPECT_EQ(a.BinSearchByBID(u"1234567890123456789"_qs).BIDNR.Content(), u"123456789012345678"_qs)
        << "pallet barcodes are searched with the cut text";
}

TEST_F(RecordFamilies, PalletLineOrder)
{
    TArrayZPalette a;
    auto line = [&](const char* bid, const char* gas, const char* article) {
        TZPALETTE z;
        z.Init();
        z.BehBID = QString::fromLatin1(bid);
        z.beh_Gasart = QString::fromLatin1(gas);
        z.ArticleNo = QString::fromLatin1(article);
        a.Add(z);
    };
    line("", "", "ART2");
    line("B2", "O2", "");
    line("", "", "ART1");
    line("B1", "O2", "");
    line("B9", "N2", "");
    a.SortByBIDGasart();
    QStringList order;
    for (const TZPALETTE& z : a.Items)
        order << (z.BehBID.Content().isEmpty() ? z.ArticleNo.Content() : z.BehBID.Content());
    EXPECT_EQ(order, (QStringList{"B9", "B1", "B2", "ART1", "ART2"}));
}

TEST_F(RecordFamilies, PalletEventLines)
{
    auto article = [](const char* no, int qty) {
        TPalEventLines l;
        l.Init();
        l.pel_ArtNo = QString::fromLatin1(no);
        l.pel_Qty = qty;
        return l;
    };
    auto cylinder = [](int flaid) {
        TPalEventLines l;
        l.Init();
        l.pel_FlaID = flaid;
        l.BIDNr = QStringLiteral("B%1").arg(flaid);
        return l;
    };
    TArrayPalEventLines a;
    a.Items = {cylinder(1), article("ART", 5), cylinder(2), article("ART", 5), article("OTHER", 10)};
    EXPECT_EQ(a.GetQuantity(), 22);
    EXPECT_TRUE(a.ContainsFlaID(2));
    EXPECT_FALSE(a.ContainsFlaID(3));
    EXPECT_TRUE(a.ContainsNonKVQ(u"ART"_qs));
    EXPECT_FALSE(a.ContainsNonKVQ(u"art"_qs));

    TArrayPalEventLines b = a;
    EXPECT_EQ(b.SubtractNonKVQ(u"ART"_qs, 3), 0);
    EXPECT_EQ(b.Items[1].pel_Qty, 5);
    EXPECT_EQ(b.Items[3].pel_Qty, 2);
    b = a;
    EXPECT_EQ(b.SubtractNonKVQ(u"ART"_qs, 7), 1);
    ASSERT_EQ(b.Count(), 4);
    EXPECT_EQ(b.Items[1].pel_Qty, 3);
    EXPECT_EQ(b.Items[3].pel_ArtNo.Content(), u"OTHER"_qs);
    b = a;
    EXPECT_EQ(b.SubtractNonKVQ(u"ART"_qs, 10), 2);
    EXPECT_EQ(b.Count(), 3);
    b = a;
    EXPECT_EQ(b.SubtractNonKVQ(u"ART"_qs, 50), 2) << "more than the pallet holds takes what there is";
    EXPECT_EQ(b.DeleteByFlaID(1), 1);
    EXPECT_EQ(b.Count(), 2);
    EXPECT_EQ(TArrayPalEventLines().GetQuantity(), 0);

    a.SortByBIDGasart();
    EXPECT_EQ(a.Items[0].pel_FlaID, 1);
    EXPECT_EQ(a.Items[4].pel_ArtNo.Content(), u"OTHER"_qs);

    TPalletizing p;
    p.Palletizing.Items.resize(2);
    p.Init();
    EXPECT_EQ(p.Palletizing.Count(), 0);
}

TEST_F(RecordFamilies, AccessoryDisassembly)
{
    TBehZubehoer before;
    before.Init();
    before.bz_ID = 4;
    before.bz_Flaid = 17;
    before.bz_TSC = 3;
    before.bz_Status = bzs_Assembly;
    before.bz_Einbaudatum.SetLocal(EncodeDate(2020, 1, 2));
    before.bz_Herstkz = u"VAL"_qs;
    TBehZubehoer after = before;
    after.ClearFieldsChangedAtDisassemble();
    EXPECT_EQ(after.bz_Flaid, 0);
    EXPECT_EQ(after.bz_Status, bzs_Unknown);
    EXPECT_EQ(after.bz_Herstkz.Content(), u"VAL"_qs);
    EXPECT_TRUE(before.Compare(after, AIF_IGNORE_DISASSEMBLEFIELDS));
    EXPECT_FALSE(before.Compare(after, AIF_NO_IGNORE));
    after.bz_Herstkz = u"val"_qs;
    EXPECT_FALSE(before.Compare(after, AIF_IGNORE_DISASSEMBLEFIELDS));
    EXPECT_FALSE(before.HasManuKey());
    before.bz_Herstnr = u"1"_qs;
    before.bz_Herstdatum = u"2001"_qs;
    EXPECT_TRUE(before.HasManuKey());
}

TEST_F(RecordFamilies, MaintenanceRuleCopiesAreIndependent)
{
    TMaintenanceRule source;
    source.Init();
    source.mr_Steps.Items.resize(1);
    source.mr_Steps.Items[0].ms_ed_SparePart.Items.resize(1);
    TMaintenanceRule copy;
    copy.Assign(source);
    EXPECT_TRUE(copy.Compare(source));
    copy.mr_Steps.Items.push_back(TMaintenanceSteps());
    copy.mr_Steps.Items[0].ms_ed_SparePart.Items[0].sp_Key = u"X"_qs;
    EXPECT_EQ(source.mr_Steps.Count(), 1);
    EXPECT_TRUE(source.mr_Steps.Items[0].ms_ed_SparePart.Items[0].sp_Key.Content().isEmpty());
    EXPECT_FALSE(copy.Compare(source));
    copy.Assign(copy);
    EXPECT_EQ(copy.mr_Steps.Count(), 2);
}

TEST_F(RecordFamilies, CylinderMatchesBatch)
{
    TBEHAELTER cyl = TBEHAELTER::Empty();
    cyl.b_GASPRA = u"O2"_qs;
    cyl.b_BEHKLA = u"K1"_qs;
    cyl.b_BEHTYP = u"T50"_qs;
    TBatchNo batch;
    batch.Init();
    batch.BatchGasPra = u"N2"_qs;
    EXPECT_TRUE(batch.IsCylinderMatchingToBatch(cyl)) << "without a batch number every cylinder matches";
    batch.BatchNo = u"B1"_qs;
    EXPECT_FALSE(batch.IsCylinderMatchingToBatch(cyl));
    batch.BatchGasPra = QString();
    EXPECT_TRUE(batch.IsCylinderMatchingToBatch(cyl));
    batch.BatchGasPra = u"o2"_qs;
    EXPECT_FALSE(batch.IsCylinderMatchingToBatch(cyl)) << "exact comparison";
    batch.BatchGasPra = u"O2"_qs;
    batch.BatchCylType = u"T50 and more"_qs;
    EXPECT_FALSE(batch.IsCylinderMatchingToBatch(cyl));
    batch.BatchCylType = u"T50"_qs;
    cyl.b_BEHKLA = u"K123"_qs;
    batch.BatchCylKind = u"K1234"_qs;
    EXPECT_TRUE(batch.IsCylinderMatchingToBatch(cyl)) << "criteria are cut to their fields";
    batch.BatchOrigin = u"anything"_qs;
    EXPECT_TRUE(batch.IsCylinderMatchingToBatch(cyl));
}

TEST_F(RecordFamilies, BatchDefinitionsAndTheirLinks)
{
    auto link = [](const char* cc, int batch, int used) {
        TLinkUsedBatches l;
        l.Init();
        l.ub_CCode = QString::fromLatin1(cc);
        l.ub_BatchID = batch;
        l.ub_UsedBatchID = used;
        return l;
    };
    TBatchesDef a;
    a.Init();
    a.bd_UsedBatches.Add(link("DE", 1, 2));
    TBatchesDef b;
    b.Assign(a);
    b.bd_UsedFromBatches.Add(link("DE", 5, 1));
    EXPECT_TRUE(a.Compare(b));
    b.bd_UsedBatches.Items[0].ub_UsedBatchID = 3;
    EXPECT_FALSE(a.Compare(b));
    EXPECT_EQ(a.bd_UsedBatches.Items[0].ub_UsedBatchID, 2);

    TArrayLinkUsedBatches links;
    for (const TLinkUsedBatches& l : {link("DE", 2, 9), link("DE", 1, 7), link("de", 1, 8), link("AT", 4, 6), link("DE", 3, 7)})
        links.Add(l);
    links.SortByKey();
    TArrayLinkUsedBatches result;
    links.GetUsedBatches(1, u"DE"_qs, result);
    ASSERT_EQ(result.Count(), 2);
    EXPECT_EQ(result.Items[0].ub_UsedBatchID, 7);
    links.GetUsedBatches(1, u"DEU"_qs, result);
    EXPECT_EQ(result.Count(), 0);
    EXPECT_EQ(links.BinSearchByKey(u"de"_qs, 1, 8).ub_UsedBatchID, 8);
    links.SortByUsedBatchID();
    links.GetUsedFromBatches(7, u"DE"_qs, result);
    EXPECT_EQ(result.Count(), 2);
    links.ClearString();
    EXPECT_TRUE(links.Items[0].ub_CCode.Content().isEmpty());
}

TEST_F(RecordFamilies, FillingControlCompare)
{
    TFillingControl a;
    a.Init();
    a.fc_Step = u"Check valve"_qs;
    TFillingControl b = a;
    EXPECT_TRUE(a.Compare(b));
    b.Values.Items.resize(1);
    EXPECT_FALSE(a.Compare(b));
    a.Values.Items.resize(1);
    EXPECT_TRUE(a.Compare(b)) << "equal values compare equal element by element";
    a.Values.Items[0].fcv_Name = u"Pressure"_qs;
    a.ClearString();
    EXPECT_TRUE(a.fc_Step.Content().isEmpty());
    EXPECT_EQ(a.Values.Items[0].fcv_Name.Content(), u"Pressure"_qs);
}

TEST_F(RecordFamilies, StatusCodesAsLookupRows)
{
    TTechnicalStatusCode t;
    t.Init();
    t.tsc_Key = 12;
    t.tsc_Short = u"SCR"_qs;
    t.tsc_CheckFE = true;
    t.tsc_EnterNote = 2;
    t.tsc_FillAble = true;
    t.tsc_ChangeDate.SetLocal(EncodeDate(2024, 1, 1));
    const TSTAMMSUB s = t.ToStammSub();
    EXPECT_EQ(s.TabID, 1);
    EXPECT_EQ(s.KeyWert, 12);
    EXPECT_EQ(s.Kurz.Content(), u"SCR"_qs);
    EXPECT_EQ(s.SapMapping.Content(), u"0"_qs);
    EXPECT_EQ(s.KZ_1.Content(), u"1"_qs);
    EXPECT_EQ(s.KZ_4.Content(), u"2"_qs);
    EXPECT_EQ(s.Aendd.GetLocal(), EncodeDate(2024, 1, 1));
    t.ClearString();
    EXPECT_EQ(t.tsc_ChangeDate.GetLocal(), 0);
    EXPECT_EQ(t.tsc_Key, 12);
}

TEST_F(RecordFamilies, GasCodeRelations)
{
    TArrayGascodeRelation a;
    int idx = 3;
    EXPECT_EQ(a.Find(u"X"_qs, idx).gr_ID, 0);
    EXPECT_EQ(idx, -1);
    const char* pairs[][2] = {{"mix1", "O2"}, {"MIX1", "N2"}, {"mix1", "AR"}, {"mix2", "O2"}};
    for (int i = 0; i < 4; ++i) {
        TGascodeRelation r;
        r.Init();
        r.gr_ID = i + 1;
        r.gr_Gascode = QString::fromLatin1(pairs[i][0]);
        r.gr_ParentCode = QString::fromLatin1(pairs[i][1]);
        a.Add(r);
    }
    a.SortByGascode();
    const TArrayGascodeRelation parents = a.FindParents(u"mix1"_qs);
    ASSERT_EQ(parents.Count(), 2) << "a code differing in case is another gas code, wherever it sorts";
    EXPECT_EQ(parents.Items[0].gr_ParentCode.Content(), u"O2"_qs);
    EXPECT_EQ(parents.Items[1].gr_ParentCode.Content(), u"AR"_qs);
    EXPECT_EQ(a.FindParents(u"MIX1"_qs).Count(), 1);
    EXPECT_EQ(a.FindParents(u"mix1xxxxxx"_qs).Count(), 0);
    EXPECT_EQ(a.FindParents(u"mix3"_qs).Count(), 0);
}

TEST_F(RecordFamilies, AccessoryManufacturerKey)
{
    TAccManuKey k;
    k.Init();
    EXPECT_EQ(k.ToString(), u"--"_qs);
    k.AccType = u"VALVE"_qs;
    k.Manufacturer = u"ROT"_qs;
    k.ManuNo = u"77"_qs;
    EXPECT_TRUE(k.CompletelyDefined());
    EXPECT_EQ(k.ToString(), u"-ROT-77"_qs);
    k.ManuNo = QString();
    k.ManuDate = u"2020"_qs;
    EXPECT_FALSE(k.CompletelyDefined());

    TBundlePassport a;
    a.Init();
    TBundlePassport b = a;
    b.bp_Data = u"<passport/>"_qs;
    EXPECT_TRUE(a.Compare(b));
}

TEST_F(RecordFamilies, AutoShipmentFindsTheFirstEntryOfAnArticle)
{
    TArrayNIArtikelAutoShipment a;
    int idx = 7;
    EXPECT_EQ(a.FindFirstForArticle(u"A"_qs, idx).nas_ID, 0);
    EXPECT_EQ(idx, -1);
    for (int i = 0; i < 4; ++i) {
        TNIArtikelAutoShipment s;
        s.Init();
        s.nas_ID = i + 1;
        s.nas_ArticleNo = i == 0 ? u"B"_qs : u"a"_qs;
        a.Add(s);
    }
    a.SortByArticleNo();
    EXPECT_EQ(a.FindFirstForArticle(u"A"_qs, idx).nas_ID, 2);
    EXPECT_EQ(idx, 0);
    EXPECT_EQ(a.FindFirstForArticle(u"C"_qs, idx).nas_ID, 0);
    EXPECT_EQ(idx, -1);
}

TEST_F(RecordFamilies, DataExportOutputFormat)
{
    TDataExportDefinition d;
    d.Init();
    EXPECT_EQ(d.ded_TypedOutputFormat(), dedof_CSV);
    for (int format : {1, 2, -1}) {
        d.ded_OutputFormat = format;
        EXPECT_EQ(d.ded_TypedOutputFormat(), dedof_XML) << format;
    }
}

TEST_F(RecordFamilies, SearchesWithAnIndexResult)
{
    TArrayGasChem g;
    int idx = 0;
    EXPECT_EQ(g.BinSearchByKurzBez(u"DE"_qs, u"O2"_qs, idx).SPSID, 0);
    EXPECT_EQ(idx, -1);
    for (const char* cc : {"DE", "AT"}) {
        TGASCHEM c;
        c.Init();
        c.KurzBez = u"O2"_qs;
        c.CCODE = QString::fromLatin1(cc);
        c.SPSID = cc[0];
        g.Add(c);
    }
    g.SortByKurzBez();
    EXPECT_EQ(g.BinSearchByKurzBez(u"de"_qs, u"o2"_qs, idx).SPSID, 'D');
    EXPECT_EQ(idx, 1);

    TArrayGasart a;
    for (const char* no : {"o2", "O2"}) {
        TGasart x;
        x.Init();
        x.GasNum = QString::fromLatin1(no);
        a.Add(x);
    }
    a.Sort();
    EXPECT_EQ(a.Find(u"o2"_qs).GasNum.Content(), u"o2"_qs) << "gas codes are exact keys";
    EXPECT_EQ(a.Find(u"O2"_qs).GasNum.Content(), u"O2"_qs);
    EXPECT_EQ(a.Find(u"O2________"_qs).GasNum.Content(), QString());
    a.Delete(-1);
    EXPECT_EQ(a.Count(), 2);
}

}  // namespace

namespace {

TEST(RecordArrays, CompositeElementsFromTheirParts)
{
    TBEHAELTER beh = TBEHAELTER::Empty();
    beh.b_FLAID = 3;
    TFlaEvent event;
    event.Init();
    event.feEVENTID = 30;
    TFUELLUNG filling;
    filling.Init();
    filling.EVID = 30;
    TArrayBehEventFuellung a;
    a.Add(beh, event, filling);
    ASSERT_EQ(a.Count(), 1);
    EXPECT_EQ(a.Items[0].bplBehaelter.b_FLAID, 3);
    EXPECT_EQ(a.Items[0].bplFuellung.EVID, 30);

    TANALYSENBUCHUNG ana;
    ana.Init();
    ana.ay_EVENTID = 30;
    TArrayAnalysenBuchungFlaEvent b;
    b.Add(event, ana);
    ASSERT_EQ(b.Count(), 1);
    EXPECT_EQ(b.Items[0].afFlaevent.feEVENTID, 30);
    EXPECT_EQ(b.Items[0].afAnalysenbuchung.ay_EVENTID, 30);
}

}  // namespace

namespace {

TEST(RecordArrays, ArraysWithoutASortOfTheirOwnAreSortedByTheirSearchKey)
{
    // Loaded in an order where the database folded ASCII letters only.
    TArrayVentHersteller a;
    for (const char* key : {"ÄBC", "äbd", "ZZ", "äbc"}) {
        TVENTHERSTELLER v;
        v.Init();
        v.vh_Kennung = QString::fromUtf8(key);
        a.Add(v);
    }
    a.SortWith(CmpVentHerstellerKennung);
    EXPECT_EQ(a.BinSearchByKennung(u"äBC"_qs).vh_Kennung.Content(), u"ÄBC"_qs);
    EXPECT_EQ(a.BinSearchByKennung(u"ÄBD"_qs).vh_Kennung.Content(), u"äbd"_qs);
    EXPECT_EQ(a.BinSearchByKennung(u"zz"_qs).vh_Kennung.Content(), u"ZZ"_qs);
}

}  // namespace
