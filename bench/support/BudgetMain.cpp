#include "support/Budget.h"

// The library's own main, followed by the budgets.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Bench::PrintBudgets() == 0 ? 0 : 1;
}
