// Small companies for the chart's suites, each built to show one trait of the
// layout: an ordinary company, two departments that name each other as
// parent, a loop of three, departments in rows with lines across them, and
// departments side by side in one row.
import type { ChartDepartment, ChartEmployee, ChartTeam, OrgChartInput } from "./types";

export const dept = (id: string, extra: Partial<ChartDepartment> = {}): ChartDepartment => ({ id, name: id, ...extra });
export const team = (id: string, department_id: string, extra: Partial<ChartTeam> = {}): ChartTeam => ({
  id,
  name: id,
  department_id,
  ...extra,
});
export const emp = (
  id: string,
  department_id: string | null,
  team_id: string | null,
  reports_to: string | null = null,
  extra: Partial<ChartEmployee> = {},
): ChartEmployee => ({ id, name: id, department_id, team_id, reports_to, ...extra });

// board(ceo) <- eng(cto <- web: w1 <- w2, w3 ; api: a1 <- a2) ; sales(s1 <- s2)
// Eng declares sales as its parent, but its executive reports to the board.
export const ordinaryCompany = (): OrgChartInput => ({
  departments: [
    dept("board"),
    dept("eng", { parent_department_id: "sales" }),
    dept("sales"),
    dept("pool", { is_system: true }),
    dept("idle"),
  ],
  teams: [
    team("exec", "board", { is_executive_team: true, manager_id: "ceo" }),
    team("lead", "eng", { is_executive_team: true, manager_id: "cto" }),
    team("api", "eng", { manager_id: "a1" }),
    team("web", "eng", { manager_id: "w1" }),
    team("field", "sales", { manager_id: "s1" }),
    team("spare", "sales"),
    team("pool-team", "pool"),
  ],
  employees: [
    emp("ceo", "board", "exec"),
    emp("cto", "eng", "lead", "ceo"),
    emp("w1", "eng", "web", "cto"),
    emp("w3", "eng", "web", "w1"),
    emp("w2", "eng", "web", "w1"),
    emp("a1", "eng", "api", "cto"),
    emp("a2", "eng", "api", "a1"),
    emp("s1", "sales", "field", "ceo"),
    emp("s2", "sales", "field", "s1"),
    emp("gone", "sales", "field", "s1", { status: { is_active: false } }),
    emp("orphan", "sales", "field", "gone"),
    emp("loner", "eng", null, "cto"),
    emp("stray", "sales", "web", "s1"),
    emp("pooled", "pool", "pool-team"),
  ],
  roles: [],
});

// A and B name each other as parent; `aToB` people of A report into B and
// `bToA` people of B into A. Neither has executives.
export const mutualParents = (aToB: number, bToA: number): OrgChartInput => {
  const employees: ChartEmployee[] = [emp("a0", "a", "ta"), emp("b0", "b", "tb")];
  for (let i = 1; i <= aToB; i++) employees.push(emp(`a${i}`, "a", "ta", "b0"));
  for (let i = 1; i <= bToA; i++) employees.push(emp(`b${i}`, "b", "tb", "a0"));
  return {
    departments: [dept("a", { parent_department_id: "b" }), dept("b", { parent_department_id: "a" })],
    teams: [team("ta", "a"), team("tb", "b")],
    employees,
  };
};

// A under B, B under C, C under A; the lines: A->B 2, B->C 1, C->A 3.
export const threeLoop = (): OrgChartInput => ({
  departments: [
    dept("a", { parent_department_id: "b" }),
    dept("b", { parent_department_id: "c" }),
    dept("c", { parent_department_id: "a" }),
  ],
  teams: [team("ta", "a"), team("tb", "b"), team("tc", "c")],
  employees: [
    emp("a0", "a", "ta"),
    emp("b0", "b", "tb"),
    emp("c0", "c", "tc"),
    emp("a1", "a", "ta", "b0"),
    emp("a2", "a", "ta", "b0"),
    emp("b1", "b", "tb", "c0"),
    emp("c1", "c", "tc", "a0"),
    emp("c2", "c", "tc", "a0"),
    emp("c3", "c", "tc", "a0"),
  ],
});

// top (boss, one team of two) over mid and low, low also under mid: three
// rows of departments, with a report of boss two rows down.
export const rowsAcross = (): OrgChartInput => ({
  departments: [dept("top"), dept("mid", { parent_department_id: "top" }), dept("low", { parent_department_id: "mid" })],
  teams: [team("t-top", "top", { manager_id: "boss" }), team("t-mid", "mid"), team("t-low", "low")],
  employees: [
    emp("boss", "top", "t-top"),
    emp("aide", "top", "t-top", "boss"),
    emp("m1", "mid", "t-mid", "boss"),
    emp("l1", "low", "t-low", "boss"),
  ],
});

// Four departments in one row, each of two people; e in d4 reports to m in
// d1 across d2 and d3. d4's head reports to nobody, so d4 stays a root.
export const sameRow = (): OrgChartInput => ({
  departments: [dept("d1"), dept("d2"), dept("d3"), dept("d4", { head_id: "h4" })],
  teams: [team("t1", "d1"), team("t2", "d2"), team("t3", "d3"), team("t4", "d4")],
  employees: [
    emp("m", "d1", "t1"),
    emp("m2", "d1", "t1"),
    emp("n2", "d2", "t2"),
    emp("n2b", "d2", "t2"),
    emp("n3", "d3", "t3"),
    emp("n3b", "d3", "t3"),
    emp("h4", "d4", "t4"),
    emp("e", "d4", "t4", "m"),
  ],
});

// Two neighbouring departments of one row; e in d2 reports to m in d1.
export const sideBySide = (): OrgChartInput => ({
  departments: [dept("d1"), dept("d2", { head_id: "h2" })],
  teams: [team("t1", "d1"), team("t2", "d2")],
  employees: [emp("m", "d1", "t1"), emp("h2", "d2", "t2"), emp("e", "d2", "t2", "m")],
});

// m with m2 right below, team tB beside m's team, and a report e one row down.
export const teammateBelow = (): OrgChartInput => ({
  departments: [dept("top"), dept("low", { parent_department_id: "top" })],
  teams: [team("tA", "top", { manager_id: "m" }), team("tB", "top"), team("tL", "low")],
  employees: [emp("m", "top", "tA"), emp("m2", "top", "tA", "m"), emp("n", "top", "tB"), emp("e", "low", "tL", "m")],
});

// a in A, the middle of row 1 between P and Q; X below A is wider than A, so
// each gap beside X lies under P or Q; y in Y, under X, reports to a.
export const blockedRows = (): OrgChartInput => ({
  departments: [
    dept("P"),
    dept("A"),
    dept("Q"),
    dept("X", { parent_department_id: "A" }),
    dept("Y", { parent_department_id: "X" }),
  ],
  teams: [team("tP", "P"), team("tA", "A"), team("tQ", "Q"), team("tX", "X"), team("tY", "Y")],
  employees: [
    emp("p", "P", "tP"),
    emp("a", "A", "tA"),
    emp("q", "Q", "tQ"),
    emp("x1", "X", "tX"),
    emp("x2", "X", "tX"),
    emp("y", "Y", "tY", "a"),
  ],
});
