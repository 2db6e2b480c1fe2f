#include "cache_seitenstutzen.h"

#include "catalogue_references.h"
#include "records/firmenstamm.h"

TDCacheSeitenstutzen::TDCacheSeitenstutzen(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TSeitenstutzen> TDCacheSeitenstutzen::Description()
{
    TCatalogueDesc<TSeitenstutzen> d;
    d.Table = QStringLiteral("SEITENSTUTZEN");
    d.Columns = {{"vs_AnschNr", "vs_AnschNr"}, {"vs_Kennung", "vs_Kennung"},       {"vs_Beschreibung", "vs_Beschreibung"},
                 {"vs_ReviRegister", "vs_ReviRegister"}, {"vs_CCODE", "vs_CCODE"}, {"vs_Inactive", "vs_Inactive"}};
    d.CountryField = "vs_CCODE";
    d.KeyFields = {"vs_AnschNr"};
    d.OrderBy = QStringLiteral("vs_AnschNr");
    d.TranslationID = 27;
    d.Texts = {{"vs_Kennung", 2}, {"vs_Beschreibung", 1}};
    d.CheckInterval = 0.9993055555555556;
    d.Compare = CmpSeitenstutzenAnschNr;
    return d;
}

TSeitenstutzen TDCacheSeitenstutzen::SelectCacheKey(std::int32_t SKey)
{
    return ReadLocked([&] { return FData.BinSearchByAnschNr(SKey); });
}

TSeitenstutzen TDCacheSeitenstutzen::SelectKey(std::int32_t SKey)
{
    TSeitenstutzen probe = Empty();
    probe.vs_AnschNr = SKey;
    return SelectLang(probe);
}

bool TDCacheSeitenstutzen::UpdateSeitenstutzen(const TSeitenstutzen& Backup, const TSeitenstutzen& EdSatz)
{
    TSeitenstutzen edited = EdSatz;
    edited.vs_AnschNr = Backup.vs_AnschNr;
    return Update(Backup, edited);
}

int TDCacheSeitenstutzen::SelectCountReferences(std::int32_t _Key)
{
    QMutexLocker l(&QueryLock());
    const QString number = QString::number(_Key);
    return CountCylinderReferences(Query(), QStringLiteral("ANSCHLUSS"), number)
         + CountAccessoryReferences(Query(), QStringLiteral("bz_VentAnschluss"), number);
}

void TDCacheSeitenstutzen::ListBoxVentAnschluss(QStringList& ls)
{
    SDLSeitenstutzen(ls, 1);
}

void TDCacheSeitenstutzen::SDLSeitenstutzen(QStringList& Ls, int Mode)
{
    const std::int32_t hidden = Mode == 2 ? FirmenStamm().GetRegValueInvisible() : 0;
    ReadLocked([&] {
        Ls.clear();
        for (const TSeitenstutzen& r : FData.Items) {
            const QString number = QString::number(r.vs_AnschNr);
            if (Mode == 0)
                Ls << r.vs_Beschreibung.Content();
            else if (Mode == 1)
                Ls << number + u' ' + r.vs_Beschreibung.Content();
            else if (Mode == 2 && r.vs_ReviRegister != hidden)
                Ls << number + u'\t' + r.vs_Kennung.Content() + u'\r' + r.vs_Beschreibung.Content() + u'\t'
                          + QString::number(r.vs_ReviRegister) + u'\t' + (r.vs_Inactive ? u'1' : u'0') + u'\t';
        }
    });
}

void TDCacheSeitenstutzen::FillStammSub(QStringList& _SSubListe)
{
    ReadLocked([&] {
        _SSubListe.clear();
        for (const TSeitenstutzen& r : FData.Items) {
            TSTAMMSUB s;
            s.Init();
            s.KeyWert = r.vs_AnschNr;
            s.Kurz = r.vs_Kennung.Content().left(20);
            s.Bezeichnung = r.vs_Beschreibung.Content().left(40);
            s.CCODE = r.vs_CCODE.Content();
            _SSubListe << s.ToString();
        }
    });
}
