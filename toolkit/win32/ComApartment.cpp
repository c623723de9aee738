#include "ComApartment.h"

#include "RunTimeError.h"
#include "HresultText.h"
#include "WindowsHeaders.h"

#include <objbase.h>

namespace toolkit {

ComApartment::ComApartment()
{
    HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // A thread in a single-threaded apartment already can use COM.
    if (result == RPC_E_CHANGED_MODE)
        return;
    if (FAILED(result))
        throw RunTimeError(Status::DecodeFailed, "WIC: cannot start COM (" + HresultText(result) + ")");
    mustUninitialise_ = true;
}

ComApartment::~ComApartment()
{
    if (mustUninitialise_)
        CoUninitialize();
}

}  // namespace toolkit
