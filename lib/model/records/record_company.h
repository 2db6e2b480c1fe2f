#ifndef MODEL_RECORDS_RECORD_COMPANY_H
#define MODEL_RECORDS_RECORD_COMPANY_H

#include <QChar>
#include <QString>

#include <cstdint>

// The company constants that record operations read (the pallet's default country code,
// the scrapped cylinders' status code, the article-number suffixes). The company-constant
// module installs its implementation at creation and clears the slot at destruction;
// without one the stand-by gives the constants' defaults.
class IRecordCompany {
public:
    virtual ~IRecordCompany() = default;
    virtual QString DefaultCCode() = 0;           // the company's default owner country code
    virtual std::int32_t GetTSCAusgeschieden() = 0;  // technical status code of scrapped cylinders
    virtual QChar GetArticleSuffixFilling() = 0;  // suffix of articles filled in own plants; blank when unset
    virtual QChar GetArticleSuffixQOB() = 0;      // suffix of articles filled elsewhere; blank when unset
};

class TRecordCompanyDefaults : public IRecordCompany {
public:
    QString DefaultCCode() override { return QString(); }
    std::int32_t GetTSCAusgeschieden() override { return 5; }
    QChar GetArticleSuffixFilling() override { return QChar(u' '); }
    QChar GetArticleSuffixQOB() override { return QChar(u' '); }
};

// Never null: with nothing installed it gives a shared TRecordCompanyDefaults.
IRecordCompany* RecordCompany();
void SetRecordCompany(IRecordCompany* Company);  // nullptr clears; the caller keeps ownership

#endif
