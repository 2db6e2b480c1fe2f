#ifndef MODEL_RECORDS_TAB_CHANGE_CTRL_H
#define MODEL_RECORDS_TAB_CHANGE_CTRL_H

#include "date_time.h"

#include <QString>

#include <functional>

class TDMPara;
class TQueryX;

// The change control of one table through the shared table TABCHANGE (one row per table:
// tab_name, lzt_time, pc_name, lzt_time_tzo): tells a cache whether another writer changed
// the table since the cache was read. Times are the database server's, in UTC.
class TTabChangeCtrl {
public:
    // Query and Para belong to the owner and outlive this object.
    TTabChangeCtrl(TQueryX& Query, TDMPara& Para, const QString& TableName);

    // True when the table's change mark is later than the last CacheGeladen. The database
    // is asked at most once per check interval; in between the answer is false.
    bool CacheVeraltet();
    // Notes the moment the owner's cache was read: _ReadStart (the server time taken by
    // ServerNow before the read, so that a change made during the read is seen later), or
    // without it the server's current time.
    void CacheGeladen(TDateTime _ReadStart = 0);
    TDateTime ServerNow();
    // Writes the table's change mark (server time, this computer's name); an error is
    // logged and not passed on.
    void SetChange();

    // Days between two looks at TABCHANGE (default one minute; 0 looks every time).
    void SetCheckInterval(double Days) { FCheckInterval = Days; }
    const QString& TabName() const { return FTabName; }

private:
    TQueryX& FQuery;
    TDMPara& FPara;
    QString FTabName;
    TDateTime FLoaded = 0;
    TDateTime FNextCheck = 0;  // client clock
    double FCheckInterval = 1.0 / 1440;
};

// s as an SQL text literal of the query's kind: in apostrophes, with StrToSQLStr inside.
QString Quoted(const TQueryX& Query, const QString& s);

#endif
