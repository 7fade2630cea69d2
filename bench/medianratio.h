#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The console's report, keeping the median of each benchmark, so that a closing line can give
// the ratio of two of them.
class MedianRatioReporter : public benchmark::ConsoleReporter
{
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(reports);
    }

    // "medians (ms): <label> <median>, <label> <median>, ratio <r>x", when both ran.
    void printRatio(const std::string& benchmark, const std::string& label,
                    const std::string& against, const std::string& againstLabel) const
    {
        const auto ours = m_medians.find(benchmark), theirs = m_medians.find(against);
        if (ours == m_medians.end() || theirs == m_medians.end())
            return;
        std::printf("\nmedians (ms): %s %.3f, %s %.3f, ratio %.2fx\n", label.c_str(), ours->second,
                    againstLabel.c_str(), theirs->second, ours->second / theirs->second);
    }

private:
    std::map<std::string, double> m_medians;
};
