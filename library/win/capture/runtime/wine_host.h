#pragma once
// Whether the library runs under Wine rather than Windows.
namespace pixfarrow::capture {

// Whether the process's ntdll is Wine's (it exports wine_get_version); asked once.
bool RunsUnderWine();

}  // namespace pixfarrow::capture
