#include "fuzz_wspolne.h"
#include "memory/zestawienie.h"

namespace {

// The summary file through the same reader and writer as "Czytaj/Zapisz zestawienie".
struct RekordZestawienia
{
    static constexpr int RozmiarRekordu = PlikZestawienia::RozmiarRekordu;
    Zestawienie z;

    static RekordZestawienia zBajtow(const QByteArray &rekord) { return {ZestawienieZRekordu(rekord)}; }
    QByteArray doBajtow() const { return ZbudujRekordZestawienia(z); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    SprawdzRekord<RekordZestawienia>(dane, rozmiar);
    if (rozmiar >= size_t(PlikZestawienia::RozmiarRekordu)) {
        const QByteArray rekord(reinterpret_cast<const char *>(dane), PlikZestawienia::RozmiarRekordu);
        const Zestawienie z = ZestawienieZRekordu(rekord);
        // The export of whatever was read: a header line, then one CR LF line per row in use.
        const QByteArray csv = TekstCsv(z);
        int wUzyciu = 0;
        for (int w = 1; w <= Zestawienie::LiczbaWierszy; ++w)
            wUzyciu += z.wierszWUzyciu(w);
        Wymagaj(csv.endsWith("\r\n"), "the export does not end a line");
        Wymagaj(csv.count("\r\n") >= wUzyciu + 1, "the export lost a row");
    }
    return 0;
}
