/*
 * Derives addresses and the win table from a machine's definition; the table comes from its
 * configuration document.
 */
#include "machine/contract/SlotDefinition.h"

#include "machine/contract/MachineConfig.h"
#include "platform/storage/Folders.h"

namespace spincup {

OptionalText SlotDefinition::iconAddress() const
{
    return resolveInside(ICON_FOLDER, iconName);
}

OptionalText SlotDefinition::moduleAddress() const
{
    return resolveInside(MODULE_FOLDER, moduleUrl);
}

std::shared_ptr<const SlotConfigWinsVO> SlotDefinition::slotConfigWins() const
{
    if (!slotConfigWins_ && slotConfig) {
        // Keeps the win table and drops the rest of the configuration. An unreadable document
        // leaves the pointer null, so the next call parses again.
        if (std::optional<MachineConfig> config = MachineConfig::parse(*slotConfig))
            slotConfigWins_ = std::make_shared<const SlotConfigWinsVO>(std::move(config->wins));
    }
    return slotConfigWins_;
}

QString SlotDefinition::toString() const
{
    return concat("SlotDefinition: id=", id, " name=", name, " iconName=", iconName, " moduleUrl=", moduleUrl,
                  " gfxClassPath=", gfxClassPath);
}

} // namespace spincup
