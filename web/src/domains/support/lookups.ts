// The company lists the support filters read, under the names the support
// screens use; they share the cache of the people pages.
export { useTeams as useSupportTeams, useDepartments as useSupportDepartments } from "../../api/resources/people/organisation";
