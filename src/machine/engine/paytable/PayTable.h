#pragma once

#include "machine/contract/MachineConfig.h"
#include "machine/engine/controls/McButton.h"
#include "platform/clips/Picture.h"

namespace spincup {

/// Pictures by win name or by symbol id.
using PayTableBitmaps = std::map<QString, Picture>;

/// An overlay that lists what the configured wins pay, on pages that "btnNext" and "btnBack" turn.
/// It starts hidden; the machine shows it.
class PayTableBase : public Clip {
public:
    explicit PayTableBase(ClipArt art);

    void init(const MachineConfig& paytable, const PayTableBitmaps& bitmaps);
    void destroy();

protected:
    /// Takes the configuration in, and says how many pages it makes.
    virtual int prepare(const MachineConfig& paytable, const PayTableBitmaps& bitmaps) = 0;
    /// Pages count from 0.
    virtual void setPageVisible(int page) = 0;

    QPointer<McButton> btnNext;
    QPointer<McButton> btnBack;

private:
    McButton* wire(const QString& name, void (PayTableBase::*onClick)(), const char* complaint);
    void btnNextPressed() { turn(1); }
    void btnBackPressed() { turn(-1); }
    void turn(int step);

    int numberOfPages_ = 0;
    int currentPage_ = 0;
};

/// The pay table of three reels: a row for each win, with its symbols and its payout for each coin count.
class PayTable : public PayTableBase {
public:
    using PayTableBase::PayTableBase;

private:
    int prepare(const MachineConfig& paytable, const PayTableBitmaps& bitmaps) override;
    void setPageVisible(int page) override;
    Clip* row(int index) const { return child(concat("row", index)); }

    int numberOfRows_ = 0;
};

/// The pay table of five reels: three drawn pages, the first with a text field for each win, named by its id.
class PayTable5R : public PayTableBase {
public:
    using PayTableBase::PayTableBase;

private:
    int prepare(const MachineConfig& paytable, const PayTableBitmaps&) override;
    void setPageVisible(int page) override;
    void initPaytable();

    SlotConfigWinsVO wins_;
};

} // namespace spincup
