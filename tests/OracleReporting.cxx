// Every finding of the host's check fails the test that made it.
#include "HostFixture.hxx"
#include "frameset/Oracle.hxx"

void ReportOracleFindings()
{
    oracle::set_reporter([](const oracle::Finding& finding) { ADD_FAILURE() << finding.text(); });
}
