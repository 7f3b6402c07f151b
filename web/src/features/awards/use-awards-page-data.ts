// What the awards page reads: every award the service lists, turned into
// `AwardView` records named from the employee, team and department lists.
import { useMemo } from "react";

import { idText } from "../../api/records/identity";
import { useAwards } from "../../api/resources/people/awards";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { buildAwardLookups, toAwardViews, type AwardView } from "../../domains/awards/award-view";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { useAuthStore } from "../../stores/auth-store";

export type AwardsPageData = {
  awards: AwardView[];
  mine: AwardView[];
  isLoading: boolean;
  isError: boolean;
  retry: () => void;
  myId: string;
};

// Below team leader nobody sees the money on someone else's award, whatever
// the list carries; the tier then follows the points alone, so it gives no
// hint of a money value either.
export function withoutOthersMoney(awards: readonly AwardView[], myId: string): AwardView[] {
  return awards.map((award) => (award.recipient_id !== "" && award.recipient_id === myId ? award : { ...award, monetary_value: 0 }));
}

export function useAwardsPageData(): AwardsPageData {
  const employee = useAuthStore((s) => s.employee);
  const myId = idText(employee?.id);
  const myName = typeof employee?.name === "string" ? employee.name : "";
  const { isAtLeast } = usePermissions();
  const seesMoney = isAtLeast("teamLeader");
  const awardsQuery = useAwards();
  const employees = useEmployees();
  const teams = useTeams();
  const departments = useDepartments();

  const awards = useMemo(() => {
    const lookups = buildAwardLookups(employees.data, teams.data, departments.data, myId ? { id: myId, name: myName } : undefined);
    const views = toAwardViews(awardsQuery.data, lookups);
    return seesMoney ? views : withoutOthersMoney(views, myId);
  }, [awardsQuery.data, employees.data, teams.data, departments.data, myId, myName, seesMoney]);
  const mine = useMemo(() => awards.filter((a) => myId !== "" && a.recipient_id === myId), [awards, myId]);

  return {
    awards,
    mine,
    isLoading: awardsQuery.isLoading,
    isError: awardsQuery.isError,
    retry: () => void awardsQuery.refetch(),
    myId,
  };
}
