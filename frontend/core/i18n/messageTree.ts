/** A locale's catalogue: namespaces whose leaves are texts. */
export interface MessageTree {
  [name: string]: string | MessageTree
}

/** The text at a dotted key, or undefined when the key is not a leaf of the tree. */
export function lookupMessage(tree: MessageTree | undefined, key: string): string | undefined {
  let node: string | MessageTree | undefined = tree
  for (const part of key.split('.')) {
    if (node === undefined || typeof node === 'string' || !Object.hasOwn(node, part)) return undefined
    node = node[part]
  }
  return typeof node === 'string' ? node : undefined
}

/** Every dotted key of a tree, in catalogue order. */
export function messageKeys(tree: MessageTree, prefix = ''): string[] {
  return Object.entries(tree).flatMap(([name, node]) =>
    typeof node === 'string' ? [prefix + name] : messageKeys(node, `${prefix}${name}.`),
  )
}
