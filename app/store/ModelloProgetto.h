#pragma once
#include <array>
#include <string>
#include <vector>

// The in-memory copy of the open project. Every index is 1-based as the windows
// and computations use it: slot 0 of each zone and point dimension exists and is
// never filled (a point's rows keep none, see RighePunto). The loaders (LeggiProgetto.h) fill it and the store's
// operations keep it in step with the file they write.

// Capacities the model promises; the store refuses data beyond them when it enters.
inline constexpr int kMaxZone = 100;
inline constexpr int kMaxPuntiPerZona = 1000;
inline constexpr int kMaxContaminantiPerPunto = 1000;
inline constexpr int kMaxNumeroGruppo = 50;

// One zone: 25 texts, from the columns of table Zone of the same name
// (DescrizioneDestinazione is derived from Destinazione at load, in Italian).
struct DatiZona {
    std::string CodiceCatastale;
    std::string CodiceInterno;
    std::string FileImmagine;
    std::string Descrizione;
    std::string Destinazione;
    std::string SelDest;
    std::string DescrizioneDestinazione;
    std::string SitoPav;
    std::string SpaziConf;
    std::string Falda;
    std::string IngSuolo;
    std::string ConDer;
    std::string InaIndPol;
    std::string InaApePol;
    std::string VapIndSuoloSup;
    std::string VapApeSuoloSup;
    std::string VapIndSuoloPro;
    std::string VapApeSuoloPro;
    std::string DilFalda;
    std::string VapIndFalda;
    std::string VapApeFalda;
    std::string MigFaseFalda;
    std::string VapIndProdLib;
    std::string VapApeProdLib;
    std::string MigFaseProdLib;
};

// One sampling point of a zone.
struct DatiPunto {
    int NCampione = 0;
    std::string FileImmagine;
    std::string Sondaggio;
    std::string Codice;
    double CoordX = 0;
    double CoordY = 0;
    double CoordZ = 0;           // sample depth below ground, m
    double PianoCampagna = 0;    // ground level, m above sea level
    double Umidita = 0;
    std::string CampioneSuolo;   // "1"/"0"
    std::string CampioneFalda;
    std::string CampioneEluato;
    std::string Eluatosopra2mm;
    std::string LNAPL;
    int SuperamentoLiv1 = 0;
    int SuperamentoFalda = 0;
    int SuperamentoEluato = 0;
    int SuperamentoEluato2mm = 0;
    std::string TipoSuolo;       // "S" surface soil, "P" deep soil
};

// One catalogue entry, in the interface language.
struct DatiContaminante {
    double SuoloMaxA = 0;
    double SuoloMaxB = 0;
    double FaldaMax = 0;
    int NumeroGruppo1 = 0;
    int NumeroGruppo2 = 0;
    int NumeroGruppo3 = 0;
    int ID = 0;
    std::string CAS;
    std::string Descrizione;
    double HW = 0;
    double H = 0;
    double KocKol = 0;
    double LogKow = 0;
    double Sol = 0;
    double VaPr = 0;
    double Dair = 0;
    double Dwat = 0;
    double Dabsi = 0;
    double TDIIng = 0;
    double TDIinal = 0;
    double SFIng = 0;
    double SFinal = 0;
    int Organico = 0;
    int Cancerogeno = 0;
    int KdModificabile = 0;
    int AbilLNAPL = 0;
};

// One contaminant group with the limits of its sum.
struct DatiGruppo {
    double LimiteSuoloA = 0;
    double LimiteSuoloB = 0;
    double LimiteFalda = 0;
    std::string Descrizione;
    std::string DescrizioneUK;
};

// One contaminant measured at one point, with its last stored level-1 results. The whole
// numbers come first, side by side, so that a row (one per contaminant and point, the largest
// part of the model) packs without padding.
struct DatiContaminantePunto {
    int IDContaminante = 0;
    int SuperamentoLiv1 = 0;
    int SuperamentoFalda = 0;
    int SuperamentoEluato = 0;
    int SuperamentoEluato2mm = 0;
    int SuperamentoGruppo = 0;
    double ConcSuoloSS = 0;
    double ConcSuoloTQ = 0;
    double ConcFalda = 0;
    double ConcEluato = 0;
    double ConcEluato2mm = 0;
    double ValoreSuperamentoLiv1 = 0;
    double ValoreLimite = 0;
    double ValoreSuperamentoFalda = 0;
    double ValoreLimiteFalda = 0;
    double ValoreSuperamentoEluato = 0;
    double ValoreLimiteEluato = 0;
    double ValoreSuperamentoEluato2mm = 0;
    double ValoreLimiteEluato2mm = 0;
    std::string TipoLimite;      // "A"/"B"
};

// The contaminant rows of one point, numbered from 1 as the model's other arrays. Unlike them
// it stores no slot 0: there is one such list per point, and on projects of a hundred thousand
// points an empty slot each weighed as much as the rows themselves.
class RighePunto {
public:
    DatiContaminantePunto& operator[](int k) { return righe_[static_cast<std::size_t>(k - 1)]; }
    const DatiContaminantePunto& operator[](int k) const { return righe_[static_cast<std::size_t>(k - 1)]; }

    // The rows stored, from row 1.
    std::size_t size() const { return righe_.size(); }
    bool empty() const { return righe_.empty(); }
    auto begin() { return righe_.begin(); }
    auto end() { return righe_.end(); }
    auto begin() const { return righe_.begin(); }
    auto end() const { return righe_.end(); }

    void reserve(std::size_t n) { righe_.reserve(n); }
    std::size_t capacity() const { return righe_.capacity(); }
    void clear() { righe_.clear(); }
    void resize(std::size_t n) { righe_.resize(n); }
    DatiContaminantePunto& push_back(DatiContaminantePunto riga) { return righe_.emplace_back(std::move(riga)); }

private:
    std::vector<DatiContaminantePunto> righe_;
};

// Sizes, kept in step by the loaders:
//   ElencoZone[0..NumeroZone], NumeroPuntiZona[0..kMaxZone],
//   ElencoPunti[z][0..NumeroPuntiZona[z]] for z in 0..kMaxZone,
//   CatalogoContaminanti[0..NumeroContaminanti], GruppiContaminanti[0..kMaxNumeroGruppo],
//   NumeroContaminantiPunto[0..NumeroZone][0..NumeroPuntiZona[z]] (grown by FaiPostoAlPunto),
//   ContaminantiPunto[z][p][1..NumeroContaminantiPunto[z][p]].
// Add a point contaminant in memory only through NuovoContaminanteInMemoria.
struct ModelloProgetto {
    std::string CodiceArea;
    std::string DescrizioneArea;
    std::string ProprietarioArea;

    int NumeroZone = 0;
    std::vector<DatiZona> ElencoZone = std::vector<DatiZona>(1);

    std::array<int, kMaxZone + 1> NumeroPuntiZona{};
    int MaxPuntiZona = 0;   // total points of the project
    std::vector<std::vector<DatiPunto>> ElencoPunti =
        std::vector<std::vector<DatiPunto>>(kMaxZone + 1, std::vector<DatiPunto>(1));

    int NumeroContaminanti = 0;
    std::vector<DatiContaminante> CatalogoContaminanti = std::vector<DatiContaminante>(1);

    std::array<DatiGruppo, kMaxNumeroGruppo + 1> GruppiContaminanti{};

    std::vector<std::vector<int>> NumeroContaminantiPunto =
        std::vector<std::vector<int>>(1, std::vector<int>(1, 0));
    std::vector<std::vector<RighePunto>> ContaminantiPunto =
        std::vector<std::vector<RighePunto>>(1, std::vector<RighePunto>(1));
};

// Grows the point-contaminant arrays so that point p of zone z can be addressed.
void FaiPostoAlPunto(ModelloProgetto& m, int z, int p);

// Appends an empty contaminant row to point p of zone z, raising its count, and returns
// it; grows the point-contaminant arrays when points were added since the last load.
DatiContaminantePunto& NuovoContaminanteInMemoria(ModelloProgetto& m, int z, int p);

// Lookups: exact comparison (letter case included, no trimming); 0 or "" when nothing matches.
int TrovaIndiceZona(const ModelloProgetto& m, const std::string& codiceZona);
std::string TrovaCodiceZona(const ModelloProgetto& m, int indiceZona);
int TrovaIndicePunto(const ModelloProgetto& m, const std::string& codiceZona, const std::string& codicePunto);
std::string TrovaCodicePunto(const ModelloProgetto& m, int indiceZona, int indicePunto);
int TrovaIndiceContaminante(const ModelloProgetto& m, int idContaminante);
