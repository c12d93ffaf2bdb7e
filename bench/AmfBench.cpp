/*
 * Times the encoding and decoding of one AMF reply that holds a long list of nested records. Both
 * benchmarks use the same generated list, so their figures describe the same data.
 */
#include "platform/amf/Packet.h"
#include "platform/amf/Record.h"

#include <benchmark/benchmark.h>

namespace spincup {
namespace {

struct Prize {
    int rank = 1;
    double cents = 125'000;
    QString currency = "CASH";

    SPINCUP_RECORD(Prize, rank, cents, currency)
};

struct Entry {
    double id = 0;
    QString name;
    QDateTime start = QDateTime::fromSecsSinceEpoch(1'767'614'400, Qt::UTC);
    bool isOpen = true;
    Prize buyIn;
    // Five default prizes, not one prize of rank 5: a number does not convert to a Prize, so the
    // vector takes it as a count.
    std::vector<Prize> prizes{5};

    SPINCUP_RECORD(Entry, id, name, start, isOpen, buyIn, prizes)
};

// Each entry holds a buy-in and five prizes, so 500 entries make 500 + 3000 = 3500 records.
std::vector<Entry> longList()
{
    std::vector<Entry> entries;
    for (int id = 0; id < 500; ++id)
        entries.push_back({static_cast<double>(id), "Entry " + QString::number(id)});
    return entries;
}

QByteArray replyWith(const std::vector<Entry>& entries)
{
    // Converting the records to AMF values is part of the work, so the encoding benchmark times it
    // too.
    return amf::encodePacket({amf::Message::call("d.op", 1, {}).answerWithResult(amf::toValue(entries))});
}

void encode500NestedRecords(benchmark::State& state)
{
    const std::vector<Entry> entries = longList();
    for (auto _ : state)
        benchmark::DoNotOptimize(replyWith(entries));
}
BENCHMARK(encode500NestedRecords)->Unit(benchmark::kMillisecond);

void decode500NestedRecords(benchmark::State& state)
{
    // Encoded once outside the loop, which leaves only the decoding in the measured time.
    const QByteArray reply = replyWith(longList());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            amf::fromValue<std::vector<Entry>>(amf::decodePacket(reply).at(0).body).value());
}
BENCHMARK(decode500NestedRecords)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spincup
