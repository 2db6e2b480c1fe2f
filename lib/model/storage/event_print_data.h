#ifndef MODEL_STORAGE_EVENT_PRINT_DATA_H
#define MODEL_STORAGE_EVENT_PRINT_DATA_H

#include "date_time_ex.h"
#include "records/records_cylinder.h"
#include "records/records_event.h"
#include "records/records_plant.h"
#include "records/records_retest.h"

#include <QString>

class TDCacheEinheiten;

// The input of the template print engine as the event print data writes it: named text
// variables and date-time variable sets. The print engine implements it.
class IEventPrintTarget {
public:
    virtual ~IEventPrintTarget() = default;
    // A text variable; an empty value is not written. WithFormAdr: the engine appends the
    // current table address to the name (table mode).
    virtual void WriteToProto(const QString& Name, const QString& Value, bool WithFormAdr) = 0;
    // The date variable set of a date-time (nothing for an empty value).
    virtual void WriteTDateTimeExToProto(const QString& Name, const TDateTimeEx& Value, bool WithFormAdr) = 0;
};

// The print variables of an event head; names start with _Praefix ("" or "F").
void WriteFlaEventSatzToFTX(IEventPrintTarget& _Proto, const TFlaEvent& _Event, const TMASTAMM& _MaSatz,
                            bool _WithFormAdr, const QString& _Praefix);
// The print variables of a filling (Einheiten: for the gross weight "FADDTARAFILLAMOUNT").
void WriteFuellungSatzToFTX(IEventPrintTarget& _Proto, const TFUELLUNG& _Fuellung, const TMASTAMM& _MaSatz,
                            const TMASTAMM& _MaFreigabeSatz, const TBEHAELTER& _Behaelter, bool _InTable,
                            TDCacheEinheiten& Einheiten);
// The print variables of a pressure-test sequence, as one table row.
void WritePruefAblaufSatzToFTX(IEventPrintTarget& _Proto, const TPruefAblaufSatz& _PASatz);

#endif
