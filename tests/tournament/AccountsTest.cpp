#include "server/model/MainModel.h"
#include "server/protocol/GeneralRecords.h"
#include "server/tasks/GeneralTasks.h"
#include "tournament/TournamentTest.h"

namespace spincup {
namespace {

using Read = ScriptedGameServer::CallOf<GetAccountRequest>;
using BuyIn = ScriptedGameServer::CallOf<SpincupRegisterRequest>;

/// The buy-in is 5.00 cash.
constexpr AmountVO BEFORE{20'000};
constexpr AmountVO CHARGED{19'500};

class AccountsTest;

/// How a read of the cash account and a buy-in go, and how often the client reads again.
struct Overlap {
    const char* name;
    void (*play)(AccountsTest& test);
    int readsAgain;

    friend void PrintTo(const Overlap& overlap, std::ostream* out) { *out << overlap.name; }
};

class AccountsTest : public TournamentTest, public testing::WithParamInterface<Overlap> {
public:
    AccountsTest()
    {
        enterLobby();
        mainModel().accounts()->setBalance(Currency::CASH, BEFORE);
    }

    Read askRead()
    {
        GetAccountEvent(Currency::CASH).dispatch();
        return wire.take<GetAccountRequest>();
    }

    BuyIn askBuyIn()
    {
        SpincupRegisterEvent(list.getTourneyFromId(ALPHA)).dispatch();
        return wire.take<SpincupRegisterRequest>();
    }

    static void answer(const Read& read, AmountVO balance) { read.succeed({balance, Currency::CASH}); }
    static void answer(const BuyIn& buyIn) { buyIn.succeed({registrationIn(ALPHA), 1, ALPHA}); }

    /// Answers every read asked for since with what the server holds; how many there were.
    int answerReadsAsked()
    {
        int reads = 0;
        for (; wire.waiting().contains(GetAccountRequest::requestName); ++reads)
            answer(wire.take<GetAccountRequest>(), CHARGED);
        return reads;
    }
};

/// A read brings the whole balance as the server held it when it answered, and the buy-in's answer has the
/// client take the price off what it shows. Where their requests overlap, the client cannot tell whether
/// the server answered the read before or after the buy-in.
TEST_P(AccountsTest, AReadAndABuyInThatOverlapEndWithTheServersBalance)
{
    GetParam().play(*this);
    EXPECT_EQ(answerReadsAsked(), GetParam().readsAgain);
    EXPECT_EQ(account(Currency::CASH), CHARGED);
}

const Overlap overlaps[] = {
    {"ReadServedBeforeABuyInAskedLaterAndAnsweredFirst",
     [](AccountsTest& test) {
         const Read read = test.askRead();
         AccountsTest::answer(test.askBuyIn());
         AccountsTest::answer(read, BEFORE);
     },
     1},
    {"ReadServedAfterABuyInAskedEarlierAndAnsweredFirst",
     [](AccountsTest& test) {
         const BuyIn buyIn = test.askBuyIn();
         const Read read = test.askRead();
         AccountsTest::answer(buyIn);
         AccountsTest::answer(read, CHARGED);
     },
     1},
    {"BuyInAnsweredAfterALaterReadThatHeldIt",
     [](AccountsTest& test) {
         const BuyIn buyIn = test.askBuyIn();
         AccountsTest::answer(test.askRead(), CHARGED);
         AccountsTest::answer(buyIn);
     },
     1},
    {"ReadAnsweredAfterALaterOne",
     [](AccountsTest& test) {
         const Read older = test.askRead();
         AccountsTest::answer(test.askBuyIn());
         AccountsTest::answer(test.askRead(), CHARGED);
         AccountsTest::answer(older, BEFORE);
     },
     0},
};

INSTANTIATE_TEST_SUITE_P(Overlaps, AccountsTest, testing::ValuesIn(overlaps),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace spincup
