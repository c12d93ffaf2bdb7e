/*
 * Records each notification of observable properties and lists as text, so that one comparison
 * checks both which changes were announced and in what order.
 */
#include "platform/runtime/Observable.h"
#include "platform/runtime/ObservableList.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

class Gauge : public QObject {
    Q_OBJECT
    SPINCUP_PROPERTY(double, level, setLevel, 0)
    SPINCUP_OBSERVABLE(OptionalText, caption, setCaption, {})
};

TEST(ObservableTest, AnnouncesOnlyDifferentValues)
{
    Gauge gauge;
    QStringList seen;
    // watch() also calls its handler at once, which puts "0" and "null" at the front of the list.
    watch(&gauge, &Gauge::levelChanged, &gauge, [&] { seen << toText(gauge.property("level").toDouble()); });
    watch(&gauge, &Gauge::captionChanged, &gauge, [&] { seen << toText(gauge.caption()); });

    // The first 0 equals the initial level and the second 2e14 repeats the first, so both are
    // silent. NaN differs even from itself, so it is announced twice.
    for (const double level : {0.0, 2e14, 2e14, NOT_A_NUMBER, NOT_A_NUMBER})
        gauge.setLevel(level);
    for (const OptionalText& caption : {OptionalText(), OptionalText(""), OptionalText("")})
        gauge.setCaption(caption);

    EXPECT_EQ(seen, (QStringList{"0", "null", "200000000000000", "NaN", "NaN", ""}));
}

TEST(ObservableTest, AHandlerMayDropItsOwnWatchEvenOnTheFirstCall)
{
    Gauge gauge;
    Watches watches;
    int calls = 0;
    // The first call comes from within watch(), so the handler clears the list while its own watch
    // is still being set up; setLevel must then find nobody to call.
    watch(&gauge, &Gauge::levelChanged, watches, [&] {
        ++calls;
        watches.clear();
    });
    gauge.setLevel(1);
    EXPECT_EQ(calls, 1);
}

TEST(ObservableTest, AListTellsARefreshFromOtherChangesAndNeverResetsItsViews)
{
    ObservableList<int> list;
    QString heard;
    QObject::connect(&list, &ListModel::changed, [&] { heard += toText(list.size()); });
    QObject::connect(&list, &ListModel::refreshed, [&] { heard += 'r'; });
    QObject::connect(&list, &ListModel::modelReset, [&] { heard += '!'; });

    list.append(7);
    list.refresh({1, 2, 3});
    EXPECT_EQ(list.takeAt(1), 2);
    EXPECT_EQ(list.data(list.index(1), Qt::UserRole), 3);
    list.clear();
    // The append is heard as 1, the refresh as 3 and r, the removal as 2 and the clearing as 0.
    EXPECT_EQ(heard, "13r20");
}

} // namespace
} // namespace spincup

#include "ObservableTest.moc"
