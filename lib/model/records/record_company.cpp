#include "record_company.h"

#include <atomic>

namespace {

std::atomic<IRecordCompany*> g_company{nullptr};

}  // namespace

IRecordCompany* RecordCompany()
{
    static TRecordCompanyDefaults standBy;
    IRecordCompany* c = g_company.load();
    return c ? c : &standBy;
}

void SetRecordCompany(IRecordCompany* Company)
{
    g_company.store(Company);
}
