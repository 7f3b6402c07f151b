// Plants imports into files of src/ (as text given to the linter, nothing is
// written) and checks that the lint rule on the order of layers refuses each
// one against the order and lets each one along it pass, so a rule that
// stopped matching, or one that refuses everything, fails `npm test`.
import { ESLint } from "eslint";

const REFUSED = "import-x/no-restricted-paths";

// [file the import is planted in, the import, refused?]
const CASES = [
  ["src/ui/planted.ts", 'import { apiRequest } from "../api/client";', true],
  ["src/ui/planted.ts", 'import type { AuthState } from "../stores/auth-store";', true],
  ["src/ui/planted.ts", 'import { cn } from "../lib/cn";', false],
  ["src/lib/planted.ts", 'import { Modal } from "../ui/dialogs/modal";', true],
  ["src/lib/planted.ts", 'import { invoke } from "../native/bridge";', true],
  ["src/i18n/planted.ts", 'import { invoke } from "../native/bridge";', true],
  ["src/native/planted.ts", 'import { Modal } from "../ui/dialogs/modal";', true],
  ["src/ui/planted.ts", 'import { openExternal } from "../native/open-external";', false],
  ["src/api/planted.ts", 'import { useAuthStore } from "../stores/auth-store";', true],
  ["src/stores/planted.ts", 'import { emitWindowEvent } from "../windows/window-events";', true],
  ["src/stores/planted.ts", 'import { apiRequest } from "../api/client";', false],
  ["src/windows/planted.ts", 'import { usePermissions } from "../domains/people/permissions/use-permissions";', true],
  ["src/timer/planted.ts", 'import { emitWindowEvent } from "../windows/window-events";', false],
  ["src/domains/people/planted.ts", 'import type { ProjectDetailModalProps } from "../projects/detail/project-detail-modal";', true],
  ["src/domains/company/planted.ts", 'import { usePermissions } from "../people/permissions/use-permissions";', true],
  ["src/domains/projects/planted.ts", 'import { usePermissions } from "../people/permissions/use-permissions";', false],
  ["src/domains/projects/planted.ts", 'import { ClientDetailModal } from "../clients/detail/client-detail-modal";', true],
  ["src/domains/projects/planted.ts", 'import { TourHost } from "../../guidance/tour-host";', true],
  ["src/guidance/planted.ts", 'import { ProjectsPage } from "../features/projects/projects-page";', true],
  ["src/features/tasks/planted.ts", 'import { ProjectsPage } from "../projects/projects-page";', true],
  ["src/features/tasks/planted.ts", 'import { dashboardRoutes } from "../../app/dashboard-frame/dashboard-routes";', true],
  ["src/features/tasks/planted.ts", 'import { ClientDetailModal } from "../../domains/clients/detail/client-detail-modal";', false],
  ["src/features/tasks/planted.ts", 'import { connectTestSession } from "../../test/test-session";', true],
  ["src/features/tasks/planted.test.ts", 'import { connectTestSession } from "../../test/test-session";', false],
  ["src/app/planted.ts", 'import { ProjectsPage } from "../features/projects/projects-page";', false],
];

const eslint = new ESLint({ cwd: new URL("..", import.meta.url).pathname });
let failed = 0;
for (const [file, line, refused] of CASES) {
  const [result] = await eslint.lintText(`${line}\nexport {};\n`, { filePath: file });
  const messages = result?.messages ?? [];
  const broken = messages.filter((m) => m.ruleId === null || m.fatal);
  const hit = messages.some((m) => m.ruleId === REFUSED);
  if (broken.length > 0 || hit !== refused) {
    failed++;
    const said = [...broken, ...messages.filter((m) => m.ruleId === REFUSED)].map((m) => m.message).join("; ");
    console.error(`✗ ${file}: ${line}\n  expected ${refused ? "refused" : "allowed"}${said ? `; lint said: ${said}` : ""}`);
  }
}
console.log(`\n— planted imports: ${CASES.length - failed} of ${CASES.length} as the order of layers says`);
process.exit(failed > 0 ? 1 : 0);
