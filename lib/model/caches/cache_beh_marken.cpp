#include "cache_beh_marken.h"

#include "catalogue_references.h"
#include "records/firmenstamm.h"

TDCacheBehMarken::TDCacheBehMarken(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TBEHMARKEN> TDCacheBehMarken::Description()
{
    TCatalogueDesc<TBEHMARKEN> d;
    d.Table = QStringLiteral("BEHMARKEN");
    d.Columns = {{"bm_Kennung", "Kennung"},   {"bm_MarkeName", "MarkeName"}, {"bm_CCODE", "CCODE"},
                 {"bm_ReviRegister", "ReviRegister"}, {"bm_Inactive", "Inactive"}};
    d.CountryField = "bm_CCODE";
    d.KeyFields = {"bm_Kennung"};
    d.OrderBy = QStringLiteral("Kennung");
    d.TranslationID = 1;
    d.Texts = {{"bm_MarkeName", 1}};
    d.Compare = CmpBehMarkenKennung;
    return d;
}

TBEHMARKEN TDCacheBehMarken::SelectBEHMARKENCache(const QString& _Key)
{
    return ReadLocked([&] { return FData.BinSearchByKennung(_Key); });
}

TBEHMARKEN TDCacheBehMarken::SelectBEHMARKEN(const QString& Key)
{
    TBEHMARKEN probe = Empty();
    probe.bm_Kennung = Key;
    return SelectLang(probe);
}

int TDCacheBehMarken::SelectCountReferences(const QString& _Key)
{
    const std::int32_t scrapped = FirmenStamm().GetTSCAusgeschieden();
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    const QString key = Quoted(q, _Key);
    int count = CountCylinderReferences(q, QStringLiteral("BEHART"), key);
    q.SQL() = QStringList{u"select count(*) from Paletten where PalOwner = "_qs + key + u" and TeilBST <> "_qs
                          + QString::number(scrapped)};
    q.Open();
    count += q.Fields()[0].AsInteger();
    q.Close();
    q.UnPrepare();
    return count;
}

void TDCacheBehMarken::ListBoxBehMarken(QStringList& ls)
{
    ReadLocked([&] {
        ls.clear();
        for (const TBEHMARKEN& r : FData.Items)
            ls << r.bm_Kennung.Content() + u' ' + r.bm_MarkeName.Content();
    });
}
