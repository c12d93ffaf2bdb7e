/*
 * Loads every slot machine of a fixed table from its XML configuration. The same document first
 * builds the machine that is played here and then, shortened, becomes the text in the definition
 * for clients. The first configuration that fails ends the loading with an exception, so a caller
 * never gets a partial list.
 */
#include "practice/catalogue/Title.h"

#include "tournament/records/SlotDefinitionIds.h"

#include <sstream>

namespace spincup::practice {

namespace {

struct TitleRow {
    int id;
    // The stem of the `.xml`, `.png` and `.rkm` file names, and what the rows of the schedule
    // refer to.
    const char* key;
    const char* name;
};

using Ids = SlotDefinitionIds;

constexpr TitleRow TITLES[] = {
    {Ids::SLOT_GLITZORA_3, "glitzora", "Glitzora"},
    {Ids::SLOT_ORCHAVA_3, "orchava", "Orchava"},
    {Ids::SLOT_NOIRVALE_3, "noirvale", "Noirvale"},
    {Ids::SLOT_FINWAKE_3, "anglevo", "Anglevo"},
    {Ids::SLOT_PEAKORA_3, "peakora", "Peakora"},
    {Ids::SLOT_DUSTROVA_3, "dustrova", "Dustrova"},
    {Ids::SLOT_PASTRELO_5, "pastrelo", "Pastrelo"},
    {Ids::SLOT_BIGTOPIA_5, "bigtopia", "Bigtopia"},
    {Ids::SLOT_DINERVA_5, "dinerva", "Dinerva"},
    {Ids::SLOT_GLACIVEL_5, "glacivel", "Glacivel"},
    {Ids::SLOT_CITRUMBA_5, "citrumba", "Citrumba"},
    {Ids::SLOT_VINETROT_5, "vinetrot", "Vinetrot"},
    {Ids::SLOT_CREEPVANE_REELS_5, "creepvane", "Creepvane"},
    {Ids::SLOT_CORSAVEL_5, "corsavel", "Corsavel"},
    {Ids::SLOT_NOIRVALE_5, "r5noirvale", "Noirvale II"},
    {Ids::SLOT_GROOVETA_5, "grooveta", "Grooveta"},
    {Ids::SLOT_UFOLANDIA_5, "ufolandia", "Ufolandia"},
    {Ids::SLOT_RICHENTO_5, "richento", "Richento"},
    {Ids::SLOT_ADORELLA_5, "adorella", "Adorella"},
    {Ids::SLOT_DUSTROVA_5, "r5dustrova", "Dustrova II"},
};

/// The configuration less the script of the demo mode.
QString hostedText(pugi::xml_node configuration)
{
    // The node is only a handle, so this changes the caller's document too.
    configuration.remove_child("test");
    std::ostringstream text;
    // Raw format adds no indentation or line breaks.
    configuration.print(text, "", pugi::format_raw);
    return QString::fromStdString(text.str());
}

// The first and the last coin serve as the limits, so the coin set must be in ascending order and
// not empty.
SlotDefinition describe(const TitleRow& row, const SlotMachine& machine, pugi::xml_node configuration)
{
    SlotDefinition definition;
    definition.id = row.id;
    definition.name = row.name;
    definition.iconName = concat(row.key, ".png");
    definition.moduleUrl = concat(row.key, ".rkm");
    definition.minCoin = machine.coinSet().values.front().numberValue();
    definition.maxCoin = machine.coinSet().values.back().numberValue();
    definition.slotConfig = hostedText(configuration);
    return definition;
}

Title load(const TitleRow& row, const QDir& applicationFolder)
{
    const QString path = applicationFolder.filePath(concat("practice/titles/", row.key, ".xml"));
    try {
        pugi::xml_document document;
        if (const pugi::xml_parse_result parsed = document.load_file(QFile::encodeName(path).constData());
            !parsed)
            throw std::runtime_error(parsed.description());
        // This has to come before `describe`, which takes the `test` element out of the document.
        auto machine = std::make_unique<const SlotMachine>(document.document_element());
        SlotDefinition definition = describe(row, *machine, document.document_element());
        // A missing movie is no error: the title still loads, and its tournaments are on offer
        // only if the catalogue offers every title.
        const bool hasMovie = applicationFolder.exists(SlotDefinition::MODULE_FOLDER + definition.moduleUrl);
        // The title owns its machine through a pointer, so the machine stays in place when the
        // vector of titles grows.
        return {row.key, std::move(definition), std::move(machine), hasMovie};
    } catch (const std::runtime_error& error) {
        // Adds the path, as a parser's message alone would not tell which of the titles failed.
        throw std::runtime_error(concat("cannot use ", path, ": ", error.what()).toStdString());
    }
}

} // namespace

std::vector<Title> Title::loadAll(const QDir& applicationFolder)
{
    std::vector<Title> titles;
    for (const TitleRow& row : TITLES)
        titles.push_back(load(row, applicationFolder));
    return titles;
}

} // namespace spincup::practice
