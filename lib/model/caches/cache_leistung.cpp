#include "cache_leistung.h"

TDCacheLeistung::TDCacheLeistung(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TFlaschenLeistung> TDCacheLeistung::Description()
{
    TCatalogueDesc<TFlaschenLeistung> d;
    d.Table = QStringLiteral("FlaschenLeistung");
    for (const char* field : {"fl_DNummer", "fl_WaagenText", "fl_ArtikelNummer", "fl_Beschreibung", "fl_Kennung",
                              "fl_CCODE", "fl_Vivurevesregister", "fl_IsDefault", "fl_SetValveDate", "fl_WebAuswahl"})
        d.Columns.push_back({field, field});
    d.CountryField = "fl_CCODE";
    d.KeyFields = {"fl_DNummer"};
    d.OrderBy = QStringLiteral("fl_DNummer");
    // The binary search runs on the order of this comparator, never on the database's.
    d.Compare = CmpFlaschenLeistungNummer;
    d.HistoryKey = [](const TFlaschenLeistung& r) {
        return r.fl_DNummer == 0 ? QString() : QString::number(r.fl_DNummer);
    };
    d.SignalEveryUpdate = true;
    return d;
}

TFlaschenLeistung TDCacheLeistung::SelectFlaschenLeistungCache(std::int32_t Key)
{
    TFlaschenLeistung probe = Empty();
    probe.fl_DNummer = Key;
    return SelectCache(probe);
}

TFlaschenLeistung TDCacheLeistung::SelectFlaschenLeistung(std::int32_t Key)
{
    return SelectWhere(u"fl_DNummer = "_qs + QString::number(Key), false);
}

TFlaschenLeistung TDCacheLeistung::FlaLeistungVonArtNr(const QString& _artnr)
{
    return SelectWhere(u"fl_ArtikelNummer = "_qs + Quoted(Query(), _artnr), false);
}

void TDCacheLeistung::AssignFlaschenLeistung(TArrayFlaschenLeistung& ls)
{
    ls = ReadLocked([&] { return FData; });
}

void TDCacheLeistung::LoadLeistungPerRegister(std::int32_t _ReviRegister, TArrayFlaschenLeistung& _Liste)
{
    ReadLocked([&] {
        VReviRegisterLoad = _ReviRegister;
        _Liste.Init();
        for (const TFlaschenLeistung& r : FData.Items)
            if (r.fl_Vivurevesregister == _ReviRegister)
                _Liste.Add(r);
    });
}

void TDCacheLeistung::GetListeSDL(QStringList& _ls)
{
    ReadLocked([&] {
        _ls.clear();
        for (const TFlaschenLeistung& r : FData.Items) {
            QString line = QString::number(r.fl_DNummer) + u' ' + r.fl_WaagenText.Content();
            if (!r.fl_ArtikelNummer.Content().isEmpty())
                line += u" ("_qs + r.fl_ArtikelNummer.Content() + u')';
            _ls << line;
        }
    });
}
