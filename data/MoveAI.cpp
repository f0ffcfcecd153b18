/*
 * Holds the movement-AI templates in g_vecMoveAITemplate and streams entries and templates. Read
 * lets cSerial::Read fill the fields, then converts values from older files and clamps references.
 * Write clamps before writing, so a written destination lies inside the open stage's position
 * groups.
 */
#include "data/MoveAI.h"

#include "data/BattleAI.h"
#include "data/Project.h"
#include "data/Stage.h"

VECTOR_CLASS<cMoveAITemplate> g_vecMoveAITemplate;

namespace {
constexpr int kVerCondBlock = 44;       // the status and variable conditions
constexpr int kVerReserved = 45;
constexpr int kVerTargetLeader = 48;    // target rows from 5 on moved up by one
constexpr int kVerTargetMagic = 50;     // target rows from 3 on moved up by one
constexpr int kVerCondActed = 51;
constexpr int kVerCondJoin = 112;
constexpr int kVerHasCond = 113;        // files up to 112 derive the switch from the conditions
constexpr int kVerTemplateName = 49;
constexpr int kVerTemplateHelp = 58;
}  // namespace

void cMoveAI::SetDefault()
{
    Init();
    m_nRunState = 0;
    m_nCondVar = 1;
}

bool cMoveAI::HasCondition() const
{
    // m_bCondLatch is not counted: it only changes how long a met condition lasts.
    return m_bCondNearAlly || m_bCondStatus || m_bCondVar || m_bCondActed;
}

void cMoveAI::FixReferences()
{
    FixSkillRef(m_nSkillList, m_nSkill);
    // On a stage with no position groups, every destination becomes 0.
    if (m_nDestination < 0 || m_nDestination >= static_cast<int>(StageInContext().m_vecGroupPos.size())) m_nDestination = 0;
}

int cMoveAI::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cMoveAI> f(op, this, other, file, version);
    f(&cMoveAI::m_nArea)(&cMoveAI::m_nTarget)(&cMoveAI::m_nAction);
    f(&cMoveAI::m_nSkillList)(&cMoveAI::m_nSkill)(&cMoveAI::m_nDestination);
    // Older files have no switch here, and Read derives it from the conditions.
    f.From(kVerHasCond, &cMoveAI::m_bHasCond);
    f.From(kVerCondBlock, &cMoveAI::m_bCondNearAlly).From(kVerCondBlock, &cMoveAI::m_bCondLatch);
    f.From(kVerCondBlock, &cMoveAI::m_bCondStatus).From(kVerCondBlock, &cMoveAI::m_nCondStatusParam);
    f.From(kVerCondBlock, &cMoveAI::m_nCondStatusValue).From(kVerCondBlock, &cMoveAI::m_bCondStatusPercent);
    f.From(kVerCondBlock, &cMoveAI::m_nCondStatusCompare).From(kVerCondBlock, &cMoveAI::m_bCondVar);
    f.From(kVerCondBlock, &cMoveAI::m_nCondVar).From(kVerCondBlock, &cMoveAI::m_nCondVarValue);
    f.From(kVerCondBlock, &cMoveAI::m_nCondVarCompare);
    f.From(kVerCondActed, &cMoveAI::m_bCondActed);
    f.From(kVerCondJoin, &cMoveAI::m_nCondJoin);
    // Position in the stream follows call order, not version. A version 46 file holds the
    // condition block and then m_nReserved, without the acted flag, the join or the switch.
    f.From(kVerReserved, &cMoveAI::m_nReserved);
    // The run state is not stored, but a copied entry carries it along.
    if (op == SOP_COPY && f.other()) m_nRunState = f.other()->m_nRunState;
    return f.Result();
}

void cMoveAI::Read(HANDLE file)
{
    cSerial::Read(file);
    // The order of these two shifts matters. From a version 47 file, target 4 must become 5, and 5
    // must become 6 and then 7. Shifting rows from 3 first would turn 4 into 5 and then into 6.
    if (g_nFileVersion < kVerTargetLeader && m_nTarget >= 5) ++m_nTarget;
    if (g_nFileVersion < kVerTargetMagic && m_nTarget >= 3) ++m_nTarget;
    if (g_nFileVersion < kVerHasCond && HasCondition()) m_bHasCond = 1;
    FixReferences();
}

int cMoveAI::Write(HANDLE file)
{
    FixReferences();
    return cSerial::Write(file);
}

int cMoveAITemplate::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cMoveAITemplate> f(op, this, other, file, version);
    // Files before kVerTemplateName hold no name, and files before kVerTemplateHelp hold no help.
    f.From(kVerTemplateName, &cMoveAITemplate::m_strName);
    f.From(kVerTemplateHelp, &cMoveAITemplate::m_strHelp);
    f(&cMoveAITemplate::m_vMoveAI);
    return f.Result();
}
