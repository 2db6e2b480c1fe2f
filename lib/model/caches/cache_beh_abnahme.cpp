#include "cache_beh_abnahme.h"

#include "catalogue_references.h"

TDCacheBehAbnahme::TDCacheBehAbnahme(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TBEHABNAHME> TDCacheBehAbnahme::Description()
{
    TCatalogueDesc<TBEHABNAHME> d;
    d.Table = QStringLiteral("BEHABNAHME");
    d.Columns = {{"ba_AbnahmeKey", "ba_AbnahmeKey"}, {"ba_Beschreibung", "ba_Beschreibung"},
                 {"ba_CCODE", "ba_CCODE"},           {"ba_ReviRegister", "ba_ReviRegister"},
                 {"ba_PIkompatibel", "ba_PIkompatibel"}, {"ba_Inactive", "ba_Inactive"}};
    d.CountryField = "ba_CCODE";
    d.KeyFields = {"ba_AbnahmeKey"};
    d.OrderBy = QStringLiteral("ba_AbnahmeKey");
    d.TranslationID = 20;
    d.Texts = {{"ba_Beschreibung", 1}};
    d.Compare = CmpBehAbnahmeKey;
    return d;
}

TBEHABNAHME TDCacheBehAbnahme::SelectBEHABNAHMECache(std::int32_t Key)
{
    return ReadLocked([&] { return FData.BinSearchByAbnahmeKey(Key); });
}

TBEHABNAHME TDCacheBehAbnahme::SelectBEHABNAHME(std::int32_t Key)
{
    TBEHABNAHME probe = Empty();
    probe.ba_AbnahmeKey = Key;
    return SelectLang(probe);
}

int TDCacheBehAbnahme::SelectCountReferences(std::int32_t _Key)
{
    QMutexLocker l(&QueryLock());
    const QString key = QString::number(_Key);
    return CountCylinderReferences(Query(), QStringLiteral("CPRUEF"), key)
         + CountAccessoryReferences(Query(), QStringLiteral("bz_Abnahme"), key);
}

void TDCacheBehAbnahme::SDLBehAbnahme(QStringList& _Ls, int _Mode)
{
    ReadLocked([&] {
        _Ls.clear();
        for (const TBEHABNAHME& r : FData.Items)
            if (const auto line = CatalogueListLine(_Mode, QString::number(r.ba_AbnahmeKey), r.ba_Beschreibung.Content(),
                                                    r.ba_ReviRegister, r.ba_Inactive))
                _Ls << *line;
    });
}

void TDCacheBehAbnahme::FillStammSub(QStringList& _SSubListe)
{
    ReadLocked([&] {
        _SSubListe.clear();
        for (const TBEHABNAHME& r : FData.Items) {
            TSTAMMSUB s;
            s.Init();
            s.KeyWert = r.ba_AbnahmeKey;
            s.Bezeichnung = r.ba_Beschreibung.Content().left(40);
            s.CCODE = r.ba_CCODE.Content();
            s.KZ_1 = r.ba_PIkompatibel ? QStringLiteral("1") : QStringLiteral("0");
            _SSubListe << s.ToString();
        }
    });
}
